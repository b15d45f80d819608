// A Theora video plays into a texture on the engine's clock and says once that it has ended; one that cannot
// play says so at once, naming its file.
#include "engine/audio/video_player.h"

#include <gtest/gtest.h>

#include "engine/audio/register_types.h"
#include "engine/scene/application.h"
#include "engine/scene/assets.h"
#include "engine/scene/scene_object.h"
#include "tests/engine/audio/audio_fixtures.h"
#include "tests/support/harness.h"

namespace {

using AudioTesting::Fixtures;
using AudioTesting::ReadBytes;
using AudioTesting::WriteBytes;
using Engine::VideoPlayer;

// Plays a ten-frame test pattern from a temporary assets folder and compares the texture's pixels
// with colours computed from the frame number. The fixture writes the good file and its damaged
// copies, builds a harness on that folder, and counts endReached calls in ends. Tests then step
// the clock and check the time, the picture and that count together.
struct Rgb {
  int r, g, b;
};

/// What tools/make_video.cpp draws in frame k of the pattern: the top half above the bottom half.
Rgb PatternTop(int frame) { return {frame * 25, 200 - frame * 15, 100}; }
// For frames 0 to 9 each part stays within a byte: red here falls from 220 to 40 while blue climbs
// from 40 to 220.
Rgb PatternBottom(int frame) { return {220 - frame * 20, 60, 40 + frame * 20}; }

/// The pattern, cut short, not a video, and with a byte changed inside a page.
std::string Damaged(const std::string& name) {
  std::string bytes = ReadBytes(Fixtures() / "pattern.ogv");
  if (name == "cut") return bytes.substr(0, bytes.size() - 100);
  if (name == "text") return "a video of a video";
  // Flips one bit in the middle of the file. Ogg pages carry a checksum, so a single bit is enough
  // to spoil one. A name other than "cut" or "text" ends up here.
  bytes[bytes.size() / 2] = static_cast<char>(bytes[bytes.size() / 2] ^ 0x20);
  return bytes;
}

// The constructor writes one file for each name, and the last test expects exactly as many faults
// as there are names. That test also picks them by index, so a new name has to be added to its
// loop too.
const std::vector<std::string> damages = {"cut", "text", "flipped"};

class VideoPlayerTest : public ::testing::Test {
 protected:
  VideoPlayerTest() {
    // The folder is filled before the harness is built on it, so harness is a pointer set here.
    WriteBytes(assets / "build.json", R"({"scenes": []})");
    WriteBytes(assets / "video/pattern.ogv", ReadBytes(Fixtures() / "pattern.ogv"));
    for (const std::string& name : damages) WriteBytes(assets / ("video/" + name + ".ogv"), Damaged(name));
    harness = std::make_unique<Testing::Harness>(Testing::HarnessOptions{.assets = assets.Path()});
    Engine::RegisterAudioTypes(harness->App().Types());
    Engine::AddAudioLoaders(harness->App().GetAssets());
  }

  // Takes the name without its extension: "video/pattern" plays video/pattern.ogv. Players made in
  // one test share the ends counter.
  VideoPlayer& Player(std::string video) {
    auto& player = harness->Object("screen").AddComponent<VideoPlayer>();
    player.video = std::move(video);
    player.endReached.Add([this](VideoPlayer&) { ++ends; });
    return player;
  }

  /// Whether the texture shows frame k of the pattern, within what lossy coding may change.
  static void ExpectFrame(const VideoPlayer& player, int frame) {
    const auto& texture = *player.TargetTexture();
    // A failed ASSERT returns from this helper, so the pixel sums below can rely on a 40 by 24
    // picture.
    ASSERT_EQ(texture.Width(), 40);
    ASSERT_EQ(texture.Height(), 24);
    auto expectAt = [&](int x, int y, Rgb wanted, const char* half) {
      // Four bytes a pixel in rows of 40, top row first: (20, 3) starts at byte (3 * 40 + 20) * 4
      // = 560.
      const auto* pixel = texture.Pixels().data() + (static_cast<std::size_t>(y) * 40 + x) * 4;
      // Neighbouring frames differ by 25 in the top half's red and by 20 in the bottom half's, so
      // a tolerance of 10 still tells them apart.
      EXPECT_NEAR(pixel[0], wanted.r, 10) << half << " of frame " << frame;
      EXPECT_NEAR(pixel[1], wanted.g, 10) << half << " of frame " << frame;
      EXPECT_NEAR(pixel[2], wanted.b, 10) << half << " of frame " << frame;
      EXPECT_EQ(pixel[3], 255);
    };
    expectAt(20, 3, PatternTop(frame), "top");
    expectAt(20, 20, PatternBottom(frame), "bottom");
    expectAt(1, 1, PatternTop(frame), "top left corner");
    expectAt(38, 22, PatternBottom(frame), "bottom right corner");
  }

  // Declared before harness, so the folder outlives the harness that reads from it.
  Testing::TempFolder assets;
  std::unique_ptr<Testing::Harness> harness;
  int ends = 0;
};

TEST_F(VideoPlayerTest, FramesReachTheTextureOnTheClockAndTheEndIsRaisedOnce) {
  VideoPlayer& player = Player("video/pattern");
  player.Play();
  EXPECT_TRUE(player.IsPlaying());
  harness->Step();
  EXPECT_FLOAT_EQ(player.Length(), 1.0f);
  ExpectFrame(player, 0);
  for (int frame : {3, 6, 9}) {
    // The pattern runs at ten frames a second, so 0.3 s moves it on by three.
    harness->StepSeconds(0.3f);
    EXPECT_NEAR(player.PlaybackTime(), frame / 10.0f, 0.02f);
    ExpectFrame(player, frame);
  }
  EXPECT_TRUE(player.IsPlaying());
  EXPECT_EQ(ends, 0);
  harness->StepSeconds(0.1f);
  EXPECT_FALSE(player.IsPlaying());
  EXPECT_EQ(ends, 1);
  // Unlike an AudioSource, which goes back to 0, an ended video stays at its length and keeps its
  // last frame in the texture.
  EXPECT_FLOAT_EQ(player.PlaybackTime(), 1.0f);
  harness->Step(30);
  EXPECT_EQ(ends, 1) << "raised once";
  ExpectFrame(player, 9);
  harness->ExpectNoErrors();
}

TEST_F(VideoPlayerTest, ATimeScaleOfZeroHoldsTheVideo) {
  VideoPlayer& player = Player("video/pattern");
  player.Play();
  // Twelve of the 13 steps count: 12 / 60 = 0.2 s, which is frame 2.
  harness->Step(13);
  harness->App().GetTime().SetTimeScale(0);
  // Two seconds, twice the video's length, so a video that was not held would have ended.
  harness->Step(120);
  EXPECT_TRUE(player.IsPlaying());
  EXPECT_NEAR(player.PlaybackTime(), 0.2f, 1e-4f);
  ExpectFrame(player, 2);
  EXPECT_EQ(ends, 0);
}

TEST_F(VideoPlayerTest, AMissingOrDamagedVideoIsAnErrorNamingItsFileAndEndsAtOnce) {
  for (const std::string& name : {std::string("missing"), damages[0], damages[1], damages[2]}) {
    ends = 0;
    VideoPlayer& player = Player("video/" + name);
    player.Play();
    // Checked before a step, since Play itself has to find the fault. The end is looked for only
    // after the next step.
    EXPECT_FALSE(player.IsPlaying()) << name;
    harness->Step();
    EXPECT_EQ(ends, 1) << name << ": a boot flow waiting for the end goes on";
    EXPECT_TRUE(harness->Logged("video/" + name)) << name;
    harness->Step(5);
    EXPECT_EQ(ends, 1) << name;
  }
  const std::vector<std::string> faults = harness->App().GetAssets().Check();
  for (const std::string& name : damages) {
    const std::string file = "video/" + name + ".ogv: ";
    EXPECT_TRUE(std::ranges::any_of(faults, [&](const std::string& fault) { return fault.starts_with(file); }))
        << "no fault for " << file;
  }
  // "missing" has no file for Check to look at, and the undamaged pattern must add no fault.
  EXPECT_EQ(faults.size(), damages.size());
}

}  // namespace
