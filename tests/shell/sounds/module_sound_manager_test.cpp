// The sound-player module's manager always plays: a whole clip, one of several at random, or a window of a clip that
// is stopped once the window's length of game time has passed; its pool keeps at most its size of idle players.
#include <gtest/gtest.h>

#include <set>

#include "tests/shell/sounds/sound_fixture.h"

namespace SoundTesting {
namespace {

using Ostwick::Sounds::Module::SoundManager;
using Ostwick::Sounds::Module::SoundPlayer;

// The waits below are shortened or lengthened by a few of these, since a sound's end is noticed on
// a frame and not at the exact instant.
constexpr float frame = 1.0f / 60;

class ModuleSoundTest : public SoundTest {
 protected:
  // The files have to be written before the scene that names them is loaded; the build list
  // already holds "module". A pool size of 1 lets two sounds at once overfill the pool. The extra
  // step is the frame in which the scene starts.
  ModuleSoundTest() {
    content.Put("templates/module_sound_player.json", R"({"name": "SoundPlayer", "components": [
      {"type": "AudioSource", "playOnAwake": false},
      {"type": "Ostwick.Sounds.Module.SoundPlayer", "source": ""}]})");
    content.Put("data/module_installer.json", R"({"type": "Ostwick.Sounds.Module.SoundPlayerInstaller",
      "soundPlayerTemplate": "templates/module_sound_player", "poolSize": 1})");
    content.Put("scenes/module.json", R"({"objects": [
      {"name": "Context", "components": [{"type": "SceneContext", "installers": ["data/module_installer"]}]},
      {"name": "Sounds", "components": [{"type": "Ostwick.Sounds.Module.SoundManager"}]}
    ]})");
    Load("module");
    harness.Step();
  }
  SoundManager& Manager() { return Resolve<SoundManager>(); }
  SoundPlayer::Pool& Pool() { return Resolve<SoundPlayer::Pool>(); }
  // The base has to be named, because this method hides the base's template of the same name.
  std::vector<SoundPlayer*> Players() { return SoundTest::Players<SoundPlayer>(); }
};

TEST_F(ModuleSoundTest, AWindowOfAClipPlaysFromItsStartAndStopsAfterItsLengthOfGameTime) {
  const Ref<Engine::AudioClip> gate = Clip("gate");
  const float length = static_cast<float>(gate->Length());
  struct Case {
    float from;
    float to;
  };
  for (const Case& window : {Case{0.25f, 0.75f}, Case{0.5f, 0.5f}, Case{0.6f, 0.4f}}) {
    SCOPED_TRACE(window.from);
    // For a clip of 4 seconds the three windows would last 2, 0 and -0.8 seconds, so the last two
    // take the branch for an empty window.
    const float lasts = length * window.to - length * window.from;

    Manager().SpawnFromTo(gate, {0, 5, 0}, window.from, window.to, 1, 1);

    const Engine::AudioSource& source = *Players().front()->source;
    EXPECT_EQ(source.GetTransform().Position(), Engine::Vector3(0, 5, 0));
    if (lasts <= 0) {
      // No frame has passed since the call, so the player was stopped and handed back within it.
      EXPECT_FALSE(source.IsPlaying()) << "an empty window stops at once";
      EXPECT_EQ(Pool().IdleCount(), 1u);
      continue;
    }
    EXPECT_NEAR(source.PlaybackTime(), length * window.from, 1e-6f);
    // Stops two frames short of the window's end. The three frames stepped later then reach one
    // frame past it, while a quarter of the clip is still unplayed.
    harness.StepSeconds(lasts - 2 * frame);
    EXPECT_TRUE(source.IsPlaying());
    EXPECT_EQ(Pool().IdleCount(), 0u);
    harness.StepSeconds(3 * frame);
    EXPECT_FALSE(source.IsPlaying()) << "stopped before the clip's end";
    EXPECT_EQ(Pool().IdleCount(), 1u);
  }
  // One player served all three windows, which is why taking the front one in each round was
  // right.
  EXPECT_EQ(Players().size(), 1u);
  harness.ExpectNoErrors();
}

TEST_F(ModuleSoundTest, ARandomSoundIsOneOfTheClipsGivenAndNoClipsIsAnError) {
  const std::vector<Ref<Engine::AudioClip>> clips = {Clip("shot"), Clip("land")};
  std::set<const Engine::AudioClip*> played;
  // No frame is stepped, so each sound holds a player and its clip stays readable. With even
  // draws, twelve in a row would miss one of the two clips about once in 2048 runs.
  for (int i = 0; i < 12; ++i) Manager().SpawnRandom(clips, {}, 1, 1);
  for (const SoundPlayer* player : Players()) played.insert(player->source->clip.Get());
  EXPECT_EQ(played, (std::set<const Engine::AudioClip*>{clips[0].Get(), clips[1].Get()}));

  // Lets the twelve sounds end, so that a player still playing after the next call could only come
  // from that call.
  harness.StepSeconds(0.5f);
  Manager().SpawnRandom({}, {}, 1, 1);
  EXPECT_TRUE(harness.Logged("SpawnRandom was given no clips"));
  EXPECT_EQ(App().GetLog().Count(Engine::LogLevel::Error), 1);
  for (const SoundPlayer* player : Players()) EXPECT_FALSE(player->source->IsPlaying());
}

TEST_F(ModuleSoundTest, ThePoolKeepsAtMostItsSizeOfIdlePlayersAndLetsTheOthersStayIdleInTheScene) {
  Manager().Spawn(Clip("shot"), {}, 1, 1);
  Manager().Spawn(Clip("shot"), {}, 1, 1);
  harness.StepSeconds(0.5f);

  // Both sounds have ended, but the pool has room for one player. The other is dropped from the
  // pool without being destroyed or deactivated.
  EXPECT_EQ(Pool().IdleCount(), 1u);
  const auto players = Players();
  ASSERT_EQ(players.size(), 2u);
  for (const SoundPlayer* player : players) EXPECT_TRUE(player->GetSceneObject().ActiveInHierarchy());
  // The first sound takes the idle player and the second needs a new one, which makes three. Had
  // the dropped player been used again, there would still be two.
  Manager().Spawn(Clip("shot"), {}, 1, 1);
  Manager().Spawn(Clip("shot"), {}, 1, 1);
  EXPECT_EQ(Players().size(), 3u) << "the one let go is not handed out again";
}

}  // namespace
}  // namespace SoundTesting
