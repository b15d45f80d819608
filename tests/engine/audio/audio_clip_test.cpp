// WAV files become clips in every sample format the game's sounds come in, and a damaged one is a fault that
// names its file.
#include "engine/audio/audio_clip.h"

#include <gtest/gtest.h>

#include "engine/audio/audio_source.h"
#include "engine/audio/register_types.h"
#include "engine/scene/application.h"
#include "engine/scene/assets.h"
#include "tests/engine/audio/audio_fixtures.h"
#include "tests/support/harness.h"

namespace {

using AudioTesting::Channel;
using AudioTesting::Fixtures;
using AudioTesting::Frequency;
using AudioTesting::Peak;
using AudioTesting::ReadBytes;
using AudioTesting::WriteBytes;

// Checks sound reading at several depths: bytes handed straight to the WAV reader, files loaded by
// path through the assets, a template whose source names a clip, and the game's own folders. The
// tones have a known pitch and level, so the decoded samples are measured and not compared byte
// for byte. Damaged files are made from a good one by cutting it or changing its header. Tests
// that go through the assets add the audio loaders before they load or check anything.
std::unique_ptr<Engine::AudioClip> ReadWav(const std::string& bytes) {
  // Views the string's characters as bytes without copying them, so the string must live through
  // the call.
  return Engine::AudioClip::FromWav(std::as_bytes(std::span(bytes.data(), bytes.size())));
}

struct Format {
  std::string file;
  int channels;
  int frequency;
  std::vector<double> tones;  ///< Hertz, by channel.
};

class WavFormats : public ::testing::TestWithParam<Format> {};

TEST_P(WavFormats, ReadsTheToneAtItsLevelAndRate) {
  const Format& format = GetParam();
  const auto clip = ReadWav(ReadBytes(Fixtures() / format.file));
  EXPECT_EQ(clip->Channels(), format.channels);
  EXPECT_EQ(clip->Frequency(), format.frequency);
  // Each file lasts a quarter of a second, and samples are counted per channel: the stereo file at
  // 22050 has 22050 / 4 = 5512 after whole division, not twice that.
  EXPECT_EQ(clip->Samples(), format.frequency / 4);
  EXPECT_NEAR(clip->Length(), 0.25, 1e-3);
  for (int channel = 0; channel < format.channels; ++channel) {
    // Each channel is taken out and measured alone. The stereo file has 440 Hz in one and 880 Hz
    // in the other, so swapped or mixed channels would show.
    const auto samples = Channel(clip->Data(), channel, format.channels);
    // The tolerance leaves room for the coarse 8-bit file, where one step is about 0.008 of full
    // scale.
    EXPECT_NEAR(Peak(samples), 0.5, 0.01) << "channel " << channel;
    EXPECT_NEAR(Frequency(samples, format.frequency), format.tones[channel], 8) << "channel " << channel;
  }
}

INSTANTIATE_TEST_SUITE_P(Files, WavFormats,
                         ::testing::Values(Format{"tone_u8.wav", 1, 8000, {440}},
                                           Format{"tone_s16_stereo.wav", 2, 22050, {440, 880}},
                                           Format{"tone_f32.wav", 1, 16000, {440}}));

struct Damage {
  std::string name;
  std::string bytes;
  std::string said;  ///< What the fault says besides the file's name.
};

std::vector<Damage> Damages() {
  const std::string good = ReadBytes(Fixtures() / "tone_s16_stereo.wav");
  std::string eightChannels = good;
  // The offsets hold for a file whose fmt chunk comes directly after the RIFF header. Each number
  // there is two bytes with the low one first, so changing one byte turns 2 channels into 8 and,
  // below, the sample size into 24 bits.
  eightChannels[22] = 8;  // the channel count of the fmt chunk
  std::string twentyFourBits = good;
  twentyFourBits[34] = 24;  // the bits of a sample
  return {
      {"cut", good.substr(0, good.size() / 2), "runs"},
      {"text", "these are not the sounds you are looking for", "not a WAV file"},
      {"channels", eightChannels, "8 channels"},
      {"bits", twentyFourBits, "24-bit"},
      {"empty", "", "not a WAV file"},
  };
}

TEST(WavFaults, EachDamagedFileIsAFaultNamingItsPathAndNothingElseFails) {
  Testing::TempFolder assets;
  WriteBytes(assets / "build.json", R"({"scenes": []})");
  WriteBytes(assets / "sounds/fine.wav", ReadBytes(Fixtures() / "tone_u8.wav"));
  for (const Damage& damage : Damages()) WriteBytes(assets / ("sounds/" + damage.name + ".wav"), damage.bytes);
  Testing::Harness harness({.assets = assets.Path()});
  Engine::AddAudioLoaders(harness.App().GetAssets());

  // Check gathers the faults of the whole folder as text instead of throwing at the first. A count
  // equal to the number of damaged files means that fine.wav added none.
  const std::vector<std::string> faults = harness.App().GetAssets().Check();
  ASSERT_EQ(faults.size(), Damages().size());
  for (const Damage& damage : Damages()) {
    const std::string path = "sounds/" + damage.name + ".wav: ";
    // Searches all the faults for each file, so their order does not matter. One and the same
    // fault must both start with the path and hold the expected words.
    const bool named = std::ranges::any_of(faults, [&](const std::string& fault) {
      return fault.starts_with(path) && fault.find(damage.said) != std::string::npos;
    });
    EXPECT_TRUE(named) << "no fault for " << path << " saying \"" << damage.said << "\"";
    // Loading the same file by its path, without the extension, must throw where Check only
    // reported.
    EXPECT_THROW(harness.App().GetAssets().Load<Engine::AudioClip>("sounds/" + damage.name), Engine::ContentFault);
  }
  // The undamaged file still loads beside the broken ones: a quarter second at 8000 is 2000
  // samples.
  EXPECT_EQ(harness.App().GetAssets().Load<Engine::AudioClip>("sounds/fine")->Samples(), 2000);
}

TEST(AudioContent, ATemplateSetsASourcesFieldsAndItsClipFromAFile) {
  Testing::TempFolder assets;
  WriteBytes(assets / "build.json", R"({"scenes": []})");
  WriteBytes(assets / "sounds/tone.wav", ReadBytes(Fixtures() / "tone_f32.wav"));
  WriteBytes(assets / "templates/speaker.json", R"({"name": "Speaker", "components": [{"type": "AudioSource",
      "clip": "sounds/tone", "volume": 0.25, "pitch": 1.5, "loop": true, "playOnAwake": false, "mute": true,
      "spatialBlend": 1, "minDistance": 2, "maxDistance": 40, "useUnscaledTime": true}]})");
  Testing::Harness harness({.assets = assets.Path()});
  Engine::RegisterAudioTypes(harness.App().Types());
  Engine::AddAudioLoaders(harness.App().GetAssets());

  const auto speaker = harness.App().GetAssets().Load<Engine::Template>("templates/speaker");
  const auto* source = speaker->Root().GetComponent<Engine::AudioSource>();
  ASSERT_NE(source, nullptr);
  // The source's clip is the same object that loading its path gives.
  EXPECT_EQ(source->clip, harness.App().GetAssets().Load<Engine::AudioClip>("sounds/tone"));
  EXPECT_EQ(source->clip->Frequency(), 16000);
  // 0.25 and 1.5 have exact float values, so they can be compared without a tolerance.
  EXPECT_EQ(source->volume, 0.25f);
  EXPECT_EQ(source->pitch, 1.5f);
  EXPECT_TRUE(source->loop);
  EXPECT_FALSE(source->playOnAwake);
  EXPECT_TRUE(source->mute);
  EXPECT_EQ(source->spatialBlend, 1.0f);
  EXPECT_EQ(source->minDistance, 2.0f);
  EXPECT_EQ(source->maxDistance, 40.0f);
  EXPECT_TRUE(source->useUnscaledTime);
}

TEST(ShippedSounds, EverySoundAndVideoOfTheGameLoads) {
  Testing::Harness harness({.assets = Testing::ShippedAssets()});
  Engine::AddAudioLoaders(harness.App().GetAssets());
  int loaded = 0;
  for (const std::string folder : {"sounds", "video"}) {
    for (const auto& entry : std::filesystem::directory_iterator(Testing::ShippedAssets() / folder)) {
      // Asset paths leave out the extension, so the file's stem is joined to its folder.
      const std::string path = folder + "/" + entry.path().stem().string();
      // Loaded without naming a type, and expected not to throw, so that one bad file does not
      // hide the ones after it.
      EXPECT_NO_THROW(harness.App().GetAssets().LoadAsset(path)) << path;
      ++loaded;
    }
  }
  // Keeps the test from passing on empty folders, where the loop would check nothing.
  EXPECT_GE(loaded, 2);
}

}  // namespace
