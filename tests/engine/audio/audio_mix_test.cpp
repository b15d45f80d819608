// Heard through a loopback output: the mix follows the sources' volume, pitch, time, place and clock, and many
// loud sounds together do not clip.
#include <gtest/gtest.h>

#include <span>
#include <string>

#include "engine/audio/audio_listener.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/audio_system.h"
#include "engine/scene/application.h"
#include "engine/scene/scene_object.h"
#include "tests/engine/audio/audio_fixtures.h"
#include "tests/support/harness.h"

namespace {

using AudioTesting::Channel;
using AudioTesting::Frequency;
using AudioTesting::Peak;
using Engine::AudioClip;
using Engine::AudioSource;

constexpr int rate = 48000;

class AudioMixTest : public ::testing::Test {
 protected:
  void SetUp() override { audio().OpenLoopback(rate); }

  Engine::AudioSystem& audio() { return harness.App().Service<Engine::AudioSystem>(); }

  /// A source of a clip, playing from this frame on.
  AudioSource& Play(const AudioClip& clip, float volume = 1, float pitch = 1) {
    auto& source = harness.Object().AddComponent<AudioSource>();
    source.clip = Engine::Ref<AudioClip>(const_cast<AudioClip&>(clip));
    source.volume = volume;
    source.pitch = pitch;
    source.Play();
    return source;
  }
  /// The next seconds of the mix, interleaved left and right. The mix comes out a moment late, as the limiter
  /// looks ahead: the first 5 ms rendered, which still belong to what was heard before, are dropped.
  std::vector<float> Hear(double seconds) {
    constexpr int late = rate / 200;
    std::vector<float> mix = audio().RenderLoopback(late + static_cast<int>(seconds * rate));
    mix.erase(mix.begin(), mix.begin() + std::ptrdiff_t{2} * late);
    return mix;
  }

  Testing::Harness harness;
  std::unique_ptr<AudioClip> tone = AudioTesting::Tone({440}, 1);
};

class Volumes : public AudioMixTest, public ::testing::WithParamInterface<float> {};

TEST_P(Volumes, AFlatToneIsHeardAtItsVolumeInBothSpeakers) {
  Play(*tone, GetParam());
  harness.Step();
  const auto mix = Hear(0.1);
  EXPECT_NEAR(Peak(Channel(mix, 0)), GetParam(), 0.01);
  EXPECT_NEAR(Peak(Channel(mix, 1)), GetParam(), 0.01);
  EXPECT_NEAR(Frequency(Channel(mix, 0), rate), 440, 10);
}

INSTANTIATE_TEST_SUITE_P(Levels, Volumes, ::testing::Values(1.0f, 0.5f, 0.1f));

class Pitches : public AudioMixTest, public ::testing::WithParamInterface<float> {};

TEST_P(Pitches, PitchScalesTheFrequency) {
  Play(*tone, 0.5f, GetParam());
  harness.Step();
  EXPECT_NEAR(Frequency(Channel(Hear(0.25), 0), rate), 440 * GetParam(), 440 * GetParam() * 0.03);
}

INSTANTIATE_TEST_SUITE_P(Rates, Pitches, ::testing::Values(0.5f, 1.0f, 2.0f));

TEST_F(AudioMixTest, APlaybackTimeSetBeforePlayStartsTheMixMidClip) {
  const auto rising = AudioTesting::Tone({440, 880}, 0.5);  // 440 Hz for half a second, then 880 Hz
  auto& fromStart = Play(*rising);
  harness.Step();
  EXPECT_NEAR(Frequency(Channel(Hear(0.2), 0), rate), 440, 15);
  fromStart.Stop();

  auto& midway = harness.Object().AddComponent<AudioSource>();
  midway.clip = Engine::Ref<AudioClip>(*rising);
  midway.SetPlaybackTime(0.6f);
  midway.Play();
  harness.Step();
  EXPECT_NEAR(Frequency(Channel(Hear(0.2), 0), rate), 880, 15);
}

TEST_F(AudioMixTest, AStoppedSourceIsSilent) {
  auto& source = Play(*tone);
  harness.Step();
  EXPECT_GT(Peak(Hear(0.05)), 0.9f);
  source.Stop();
  harness.Step();
  EXPECT_LT(Peak(Hear(0.1)), 1e-4f);
}

TEST_F(AudioMixTest, TwentyLoudSourcesTogetherDoNotClip) {
  for (int i = 0; i < 20; ++i) Play(*tone);
  harness.Step();
  const auto mix = Hear(0.5);
  const float ceiling = 0.999f;
  const auto atCeiling = std::ranges::count_if(mix, [&](float sample) { return std::abs(sample) >= ceiling; });
  EXPECT_LE(Peak(mix), 1.0f);
  EXPECT_GT(Peak(mix), 0.5f) << "still loud";
  // Clipped, the twenty-fold tone would sit at the ceiling nearly all the time; limited, it stays a sine.
  EXPECT_LT(static_cast<double>(atCeiling) / static_cast<double>(mix.size()), 0.1);
}

TEST_F(AudioMixTest, TheGamesSoundsPilingUpFrameAfterFrameStayBelowFullScaleAndOneAloneKeepsItsLevel) {
  std::vector<std::unique_ptr<AudioClip>> sounds;
  for (const char* name : {"shot", "hit", "burst", "drop", "hurt", "land", "gate", "die", "win"}) {
    const std::string bytes =
        AudioTesting::ReadBytes(Testing::ShippedAssets() / "sounds" / (std::string(name) + ".wav"));
    sounds.push_back(AudioClip::FromWav(std::as_bytes(std::span(bytes.data(), bytes.size()))));
  }
  constexpr int frame = rate / 60;  // what the mix plays through in one frame of the game

  // Alone, a sound is heard at the level it was made at, give or take what resampling a bright sound to the mix's
  // rate moves its peak.
  const AudioClip& shot = *sounds.front();
  Play(shot);
  harness.Step();
  EXPECT_NEAR(Peak(audio().RenderLoopback(rate / 5)), Peak(shot.Data()), 0.03);
  harness.Step(12);

  // A fight: three more sounds start every frame for half a second, each at full volume, while the mix is heard
  // from the first sample on, onsets included.
  std::vector<float> mix;
  for (int i = 0; i < 30; ++i) {
    for (int k = 0; k < 3; ++k) Play(*sounds[static_cast<std::size_t>(i * 3 + k) % sounds.size()]);
    harness.Step();
    const auto heard = audio().RenderLoopback(frame);
    mix.insert(mix.end(), heard.begin(), heard.end());
  }
  EXPECT_LT(Peak(mix), 1.0f);
  EXPECT_GT(Peak(mix), 0.5f) << "still loud";
  // Held down by the limiter, not cut flat at the ceiling, where a clipped pile would sit much of the time.
  const auto atCeiling = std::ranges::count_if(mix, [](float sample) { return std::abs(sample) >= 0.999f; });
  EXPECT_LT(static_cast<double>(atCeiling) / static_cast<double>(mix.size()), 0.01);
}

struct Placement {
  float listenerYaw;  ///< Degrees about Y; at 0 the listener at the origin looks along +Z.
  Engine::Vector3 source;
  int louder;  ///< Channel: 0 left, 1 right.
};

class Placements : public AudioMixTest, public ::testing::WithParamInterface<Placement> {};

TEST_P(Placements, APlacedSoundIsHeardFromItsSideOfTheListener) {
  auto& listener = harness.Object("listener").AddComponent<Engine::AudioListener>();
  listener.GetTransform().SetEulerAngles(Engine::Vector3(0, GetParam().listenerYaw, 0));
  auto& source = harness.Object("speaker").AddComponent<AudioSource>();
  source.GetTransform().SetPosition(GetParam().source);
  source.spatialBlend = 1;
  source.clip = Engine::Ref<AudioClip>(*tone);
  source.Play();
  harness.Step();
  const auto mix = Hear(0.1);
  const float louder = Peak(Channel(mix, GetParam().louder));
  const float quieter = Peak(Channel(mix, 1 - GetParam().louder));
  EXPECT_GT(louder, 2 * quieter);
}

INSTANTIATE_TEST_SUITE_P(Sides, Placements,
                         ::testing::Values(Placement{0, {5, 0, 0}, 1}, Placement{0, {-5, 0, 0}, 0},
                                           Placement{180, {5, 0, 0}, 0}, Placement{90, {0, 0, -5}, 1},
                                           Placement{90, {0, 0, 5}, 0}));

TEST_F(AudioMixTest, APlacedSoundFadesWithDistanceFromMinDistanceOnAndNoFurtherThanMaxDistance) {
  harness.Object("listener").AddComponent<Engine::AudioListener>();
  auto& source = harness.Object("speaker").AddComponent<AudioSource>();
  source.spatialBlend = 1;
  source.minDistance = 2;
  source.maxDistance = 8;
  source.clip = Engine::Ref<AudioClip>(*tone);
  auto heardAt = [&](float distance) {
    source.GetTransform().SetPosition(Engine::Vector3(0, 0, distance));
    source.Stop();
    source.Play();
    harness.Step();
    return Peak(Hear(0.1));
  };
  const float near = heardAt(2);
  EXPECT_GT(near, 0.5f);
  EXPECT_NEAR(heardAt(1) / near, 1, 0.02) << "full level within minDistance";
  EXPECT_NEAR(heardAt(4) / near, 0.5, 0.02) << "half as loud at twice minDistance";
  EXPECT_NEAR(heardAt(20) / near, 0.25, 0.02) << "as loud as at maxDistance";
}

TEST_F(AudioMixTest, AHeldSourceIsSilentUntilTimeRunsAgain) {
  Play(*tone);
  harness.Step();
  harness.App().GetTime().SetTimeScale(0);
  harness.Step();
  EXPECT_LT(Peak(Hear(0.1)), 1e-4f);
  harness.App().GetTime().SetTimeScale(1);
  harness.Step();
  EXPECT_GT(Peak(Hear(0.05)), 0.9f);
}

TEST_F(AudioMixTest, TheMixFollowsTheClockToTheClipsEnd) {
  const auto blip = AudioTesting::Tone({440}, 0.1);
  auto& source = Play(*blip);
  harness.Step();
  EXPECT_GT(Peak(Hear(0.05)), 0.9f);
  harness.Step(7);  // the clock passes the end, though the mix has not been heard that far
  EXPECT_FALSE(source.IsPlaying());
  EXPECT_LT(Peak(Hear(0.1)), 1e-4f);
}

}  // namespace
