// Without a sound device, whether a source plays and where in its clip it is follow the engine's clock.
#include "engine/audio/audio_source.h"

#include <gtest/gtest.h>

#include "engine/scene/application.h"
#include "engine/scene/scene_object.h"
#include "tests/engine/audio/audio_fixtures.h"
#include "tests/support/harness.h"

namespace {

using Engine::AudioClip;
using Engine::AudioSource;

// Steps a harness by sixtieths of a second and compares each source's state and playback time with
// the length of a tone made in code. The first step after Play leaves the playback time where it
// was, so n steps move a source on by n - 1 frames, and the expected numbers rest on that. Source
// builds what a test plays, and FramesUntilStopped measures how much of it is left.
class AudioSourceTest : public ::testing::Test {
 protected:
  /// A source of a clip that lasts seconds, on an object of its own, playing nothing yet.
  AudioSource& Source(double seconds = 0.5) {
    clips.push_back(AudioTesting::Tone({440}, seconds, 1, 8000));
    auto& source = harness.Object().AddComponent<AudioSource>();
    source.clip = Engine::Ref<AudioClip>(*clips.back());
    return source;
  }
  /// Frames until source stops, up to limit.
  int FramesUntilStopped(AudioSource& source, int limit = 600) {
    // Counts from 1, so the step in which the source stops is included. A source still playing
    // after limit steps gives -1, which matches no expected count.
    for (int frame = 1; frame <= limit; ++frame) {
      harness.Step();
      if (!source.IsPlaying()) return frame;
    }
    return -1;
  }

  Testing::Harness harness;
  // Owns the clips that the sources refer to. A growing vector moves the pointers and not the
  // clips, so earlier references stay good.
  std::vector<std::unique_ptr<AudioClip>> clips;
};

struct Playthrough {
  float pitch;
  float startAt;  ///< Seconds into the half-second clip.
  int frames;     ///< Frames of 1/60 s it plays.
};

class PlayingTime : public AudioSourceTest, public ::testing::WithParamInterface<Playthrough> {};

TEST_P(PlayingTime, PlaysFromWhereItStartsUntilTheClipsEndAtItsPitch) {
  const Playthrough& run = GetParam();
  AudioSource& source = Source(0.5);
  source.pitch = run.pitch;
  source.SetPlaybackTime(run.startAt);
  source.Play();
  EXPECT_TRUE(source.IsPlaying()) << "playing as soon as asked";
  harness.Step();
  EXPECT_FLOAT_EQ(source.PlaybackTime(), run.startAt) << "the clock runs from the frame after it starts";
  harness.Step(3);
  EXPECT_NEAR(source.PlaybackTime(), run.startAt + run.pitch * 3 / 60.0f, 1e-4);
  // Of the four steps so far the first moved nothing, so three frames are used up: at pitch 2 the
  // 15-frame run has 12 left.
  EXPECT_EQ(FramesUntilStopped(source), run.frames - 3);
  EXPECT_EQ(source.PlaybackTime(), 0) << "back at the start once it has ended";
}

// Frames are what is left of the clip, over pitch, times 60: (0.5 - 0) / 0.5 * 60 = 60, and (0.5 -
// 0.25) / 1 * 60 = 15.
INSTANTIATE_TEST_SUITE_P(Runs, PlayingTime,
                         ::testing::Values(Playthrough{1, 0, 30}, Playthrough{2, 0, 15}, Playthrough{0.5f, 0, 60},
                                           Playthrough{1, 0.25f, 15}));

TEST_F(AudioSourceTest, ALoopingSourceWrapsRoundAndPlaysOn) {
  AudioSource& source = Source(0.5);
  source.loop = true;
  source.Play();
  // One step to start and 40 that count: 0.667 s into a 0.5 s clip, which wraps to 0.167 s.
  harness.Step(1 + 40);
  EXPECT_TRUE(source.IsPlaying());
  EXPECT_NEAR(source.PlaybackTime(), 40 / 60.0 - 0.5, 1e-4);
}

TEST_F(AudioSourceTest, ATimeScaleOfZeroHoldsAScaledSourceButNotAnUnscaledOne) {
  AudioSource& scaled = Source(0.5);
  AudioSource& unscaled = Source(0.5);
  unscaled.useUnscaledTime = true;
  scaled.Play();
  unscaled.Play();
  harness.Step(7);
  harness.App().GetTime().SetTimeScale(0);
  // A full second, well over the 0.4 s that both sources have left, so the unscaled one runs out
  // while the scaled one stays at 0.1 s.
  harness.Step(60);
  EXPECT_TRUE(scaled.IsPlaying());
  EXPECT_NEAR(scaled.PlaybackTime(), 0.1, 1e-4);
  EXPECT_FALSE(unscaled.IsPlaying());

  harness.App().GetTime().SetTimeScale(1);
  EXPECT_EQ(FramesUntilStopped(scaled), 24) << "the rest of the clip, 0.4 s";
}

TEST_F(AudioSourceTest, PauseHoldsPlayResumesAndStopRewinds) {
  AudioSource& source = Source(0.5);
  source.Play();
  harness.Step(7);
  source.Pause();
  EXPECT_FALSE(source.IsPlaying());
  harness.Step(60);
  EXPECT_NEAR(source.PlaybackTime(), 0.1, 1e-4);

  source.Play();
  EXPECT_TRUE(source.IsPlaying());
  // The first step after resuming adds nothing either, so seven steps add 6 / 60 = 0.1 s to the
  // 0.1 s held.
  harness.Step(7);
  EXPECT_NEAR(source.PlaybackTime(), 0.2, 1e-4);

  source.Stop();
  EXPECT_FALSE(source.IsPlaying());
  EXPECT_EQ(source.PlaybackTime(), 0);
  harness.Step(60);
  EXPECT_FALSE(source.IsPlaying()) << "a stopped source stays stopped";
}

TEST_F(AudioSourceTest, AOneShotPlaysOverTheClipAndKeepsTheSourcePlayingUntilItEnds) {
  AudioSource& source = Source(0.25);
  clips.push_back(AudioTesting::Tone({880}, 0.5, 1, 8000));
  Engine::Ref<AudioClip> clip = source.clip;
  source.Play();
  harness.Step(7);
  source.PlayOneShot(Engine::Ref<AudioClip>(*clips.back()), 0.5f);
  EXPECT_EQ(source.clip, clip) << "a one-shot leaves the source's clip alone";
  // The clip has now moved 16 frames, past its 15. The one-shot, started later, has moved 9 of its
  // 30, which leaves the 21 counted below.
  harness.Step(10);
  EXPECT_EQ(source.PlaybackTime(), 0) << "the clip itself has ended";
  EXPECT_TRUE(source.IsPlaying()) << "the one-shot plays on";
  EXPECT_EQ(FramesUntilStopped(source), 21) << "the rest of the one-shot, 0.35 s";
}

TEST_F(AudioSourceTest, NothingPlaysWithoutAClipOrOnAnInactiveObject) {
  AudioSource& empty = Source();
  empty.clip = nullptr;
  empty.Play();
  EXPECT_FALSE(empty.IsPlaying()) << "a sound player hands itself back in the same call";

  AudioSource& hidden = Source();
  hidden.GetSceneObject().SetActive(false);
  hidden.Play();
  hidden.PlayOneShot(hidden.clip);
  EXPECT_FALSE(hidden.IsPlaying());
}

TEST_F(AudioSourceTest, PlayOnAwakePlaysOnEachEnableAndDisablingStops) {
  AudioSource& source = Source();
  auto& object = source.GetSceneObject();
  // The clip was set after the component was added, so switching the object off and on gives an
  // enable that finds a clip. Play is not called here.
  object.SetActive(false);
  object.SetActive(true);
  EXPECT_TRUE(source.IsPlaying());
  harness.Step(4);
  object.SetActive(false);
  EXPECT_FALSE(source.IsPlaying());
  EXPECT_EQ(source.PlaybackTime(), 0);

  source.playOnAwake = false;
  object.SetActive(true);
  EXPECT_FALSE(source.IsPlaying());
}

TEST_F(AudioSourceTest, ASourceWhoseObjectIsDestroyedWhilePlayingIsForgotten) {
  AudioSource& doomed = Source();
  AudioSource& survivor = Source();
  doomed.Play();
  survivor.Play();
  harness.Step();
  harness.App().Destroy(doomed.GetSceneObject());
  harness.Step(2);
  EXPECT_TRUE(survivor.IsPlaying());
  // Three steps have moved the survivor two of its 30 frames.
  EXPECT_EQ(FramesUntilStopped(survivor), 28);
  harness.ExpectNoErrors();
}

}  // namespace
