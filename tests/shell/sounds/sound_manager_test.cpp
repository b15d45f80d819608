// One-shot sounds play from pooled players that go back to the pool when their clip has ended by the engine's clock,
// at the volume and pitch asked for, and not at all while the saved audio switch is off.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "engine/audio/audio_system.h"
#include "tests/shell/sounds/sound_fixture.h"

namespace SoundTesting {
namespace {

using Ostwick::Sounds::SoundManager;
using Ostwick::Sounds::SoundPlayer;

// Margin for the waits below: a player goes back to the pool on a frame, so checks are made a
// little before and a little after the computed end.
constexpr float frame = 1.0f / 60;

class SoundManagerTest : public SoundTest {
 protected:
  SoundManagerTest() { Start(); }

  // Kept apart from the constructor because a restarted application has no level loaded and needs
  // this again. Load steps one frame to put the scene in place; the second step starts the
  // manager, which skips sounds until then.
  void Start() {
    Load("level");
    harness.Step();
  }
  SoundManager& Manager() { return Resolve<SoundManager>(); }
  SoundPlayer::Pool& Pool() { return Resolve<SoundPlayer::Pool>(); }
  std::vector<SoundPlayer*> Players() { return SoundTest::Players<SoundPlayer>(); }
};

TEST_F(SoundManagerTest, AOneShotPlaysFromAPooledPlayerAndReturnsWhenItsClipEndsByTheEnginesClock) {
  const Ref<Engine::AudioClip> gate = Clip("gate");
  // The second round needs the first player back in the pool, or the count of one player below
  // would fail.
  for (const float pitch : {1.0f, 2.0f}) {
    SCOPED_TRACE(pitch);
    // Pitch speeds up playback, so at pitch 2 the clip ends after half its length.
    const float lasts = static_cast<float>(gate->Length()) / pitch;

    Manager().Spawn(gate, {1, 2, 3}, 0.5f, pitch);

    const auto players = Players();
    ASSERT_EQ(players.size(), 1u) << "the player returned after the first sound plays the second";
    const Engine::AudioSource& source = *players[0]->source;
    EXPECT_TRUE(source.IsPlaying());
    EXPECT_EQ(source.clip, gate);
    EXPECT_EQ(source.volume, 0.5f);
    EXPECT_EQ(source.pitch, pitch);
    EXPECT_EQ(source.GetTransform().Position(), Engine::Vector3(1, 2, 3));
    EXPECT_EQ(Pool().IdleCount(), 0u);

    harness.StepSeconds(lasts - 2 * frame);
    EXPECT_TRUE(source.IsPlaying());
    EXPECT_EQ(Pool().IdleCount(), 0u) << "busy while its clip plays";

    // Two frames short of the end plus four makes two frames past it.
    harness.StepSeconds(4 * frame);
    EXPECT_FALSE(source.IsPlaying());
    EXPECT_EQ(Pool().IdleCount(), 1u);
  }
  harness.ExpectNoErrors();
}

TEST_F(SoundManagerTest, ARandomPitchIsDrawnFromNineToElevenTenthsForEachSoundOnAPlayerOfItsOwn) {
  for (int i = 0; i < 40; ++i) Manager().SpawnRandomPitch(Clip("land"), {0, 0, 0});

  const auto players = Players();
  ASSERT_EQ(players.size(), 40u) << "sounds asked for in one frame have a player each";
  // Both starting values lie outside the allowed range on the far side, so the first pitch
  // replaces them.
  float lowest = 2;
  float highest = 0;
  for (const SoundPlayer* player : players) {
    const float pitch = player->source->pitch;
    EXPECT_GE(pitch, 0.9f);
    EXPECT_LE(pitch, 1.1f);
    EXPECT_EQ(player->source->volume, 1.0f) << "full volume";
    lowest = std::min(lowest, pitch);
    highest = std::max(highest, pitch);
  }
  // Shows that the draws spread over the range and don't just sit at 1. Each limit leaves 0.03 of
  // a range 0.2 wide, so 40 even draws would miss one end with a chance of about 0.0015.
  EXPECT_LT(lowest, 0.93f);
  EXPECT_GT(highest, 1.07f);
}

TEST_F(SoundManagerTest, TheMasterVolumeScalesEverySoundOnlyWhileItIsInUse) {
  struct Case {
    bool useMasterVolume;
    float masterVolume;
    float expected;  // for a volume of 0.8
  };
  // With the master volume in use, 0.8 * 0.25 gives 0.2 and 0.8 * 0 gives 0. In the first case it
  // is 0 but not in use, so the sound keeps its 0.8.
  for (const Case& given : {Case{false, 0, 0.8f}, Case{true, 0.25f, 0.2f}, Case{true, 0, 0}}) {
    SCOPED_TRACE(given.masterVolume);
    Manager().useMasterVolume = given.useMasterVolume;
    Manager().masterVolume = given.masterVolume;
    harness.StepSeconds(0.5f);  // every earlier sound has ended

    Manager().Spawn(Clip("shot"), {}, 0.8f, 1);
    const auto busy = Busy<SoundPlayer>();
    ASSERT_EQ(busy.size(), 1u) << "a silent sound still plays";
    EXPECT_FLOAT_EQ(busy[0]->source->volume, given.expected);

    // This call takes no volume, so the sound starts from 1 and ends up at the master volume
    // itself. The earlier sound is still playing, as no frame has passed, and is skipped in the
    // loop.
    Manager().SpawnRandomPitch(Clip("shot"), {});
    for (const SoundPlayer* player : Busy<SoundPlayer>()) {
      if (player == busy[0]) continue;
      EXPECT_FLOAT_EQ(player->source->volume, given.useMasterVolume ? given.masterVolume : 1.0f);
    }
  }
}

TEST_F(SoundManagerTest, TheSavedAudioSwitchSilencesTheSoundsMutesTheMixAndIsWrittenAtEachChange) {
  EXPECT_TRUE(Manager().MasterAudioOn()) << "a switch never saved is on";
  std::vector<std::string> writes;
  // Each value differs from the one before, so every round is a real change. The last leaves the
  // switch off for the restart below.
  for (const bool on : {false, true, false}) {
    Manager().SetMasterAudioOn(on);
    Engine::Value saved = SaveFile();
    EXPECT_EQ(saved["Settings:AudioOn"].AsString(), on ? "true" : "false");
    EXPECT_EQ(App().Service<Engine::AudioSystem>().Volume(), on ? 1.0f : 0.0f);
    writes.push_back(saved["_v"].AsString());
  }
  // The file's counter goes up by one with each write, so a missing or doubled write would break
  // the sequence.
  EXPECT_EQ(writes, (std::vector<std::string>{"0", "1", "2"})) << "each change is written at once";

  Manager().Spawn(Clip("shot"), {}, 1, 1);
  Manager().SpawnRandomPitch(Clip("shot"), {});
  EXPECT_TRUE(Players().empty()) << "no player is taken while the switch is off";

  // The data folder outlives the restart but the scene does not, so the level is loaded again and
  // the manager resolved anew.
  Restart();
  Start();
  EXPECT_FALSE(Manager().MasterAudioOn()) << "read back from the save file";
  Manager().Spawn(Clip("shot"), {}, 1, 1);
  EXPECT_TRUE(Players().empty());

  Manager().SetMasterAudioOn(true);
  Manager().Spawn(Clip("shot"), {}, 1, 1);
  EXPECT_EQ(Players().size(), 1u);
}

// Built on the plain fixture, because SoundManagerTest's constructor already steps past the moment
// tested here.
TEST_F(SoundTest, SoundsAskedForBeforeTheManagerHasStartedInItsSceneAreSkipped) {
  Load("level");
  Resolve<SoundManager>().Spawn(Clip("shot"), {}, 1, 1);
  EXPECT_TRUE(Players<SoundPlayer>().empty());

  harness.Step();
  Resolve<SoundManager>().Spawn(Clip("shot"), {}, 1, 1);
  // One player and not two: the early sound was dropped, not kept for later.
  EXPECT_EQ(Players<SoundPlayer>().size(), 1u);
}

// A player is still made for the missing clip, but it is idle again before any frame is stepped,
// so it is not lost to the pool.
TEST_F(SoundManagerTest, APlayerGivenNoClipIsBackInThePoolWithinTheSameCall) {
  Manager().Spawn(nullptr, {}, 1, 1);

  EXPECT_EQ(Players().size(), 1u);
  EXPECT_EQ(Pool().IdleCount(), 1u);
  harness.ExpectNoErrors();
}

}  // namespace
}  // namespace SoundTesting
