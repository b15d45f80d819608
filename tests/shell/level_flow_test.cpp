// A level runs from its load to the first press that is not over the UI, ends once as completed or failed, stores
// its progress, and the next or the same level loads; past the last level the replays are drawn at random while the
// level number keeps counting.
#include <gtest/gtest.h>

#include <limits>
#include <set>
#include <string>

#include "framework/analytics/analytics_manager.h"
#include "shell/game/game_manager.h"
#include "shell/loading/level_loader.h"
#include "shell/settings/game_settings.h"
#include "shell/settings/general_settings.h"
#include "tests/shell/shell_fixture.h"

namespace ShellTesting {
namespace {

using Ostwick::GameSignals;

class LevelFlowTest : public ShellTest {
 protected:
  // Each test starts with the stored level loaded, which on a fresh store is level 1.
  LevelFlowTest() { Boot(); }

  /// The plain boot scene, then the stored level as the loader picks it.
  void Boot() {
    Load("boot");
    // The level is picked by the loader from the store, not named here, so Boot can also be used
    // after a restart to resume the saved progress.
    Resolve<Ostwick::LevelLoader>().LoadCurrentLevel();
    StepThroughLoad();
  }
  /// Stores level, then loads it afresh.
  void PlayFrom(int level) {
    // The store is written first because the loader takes the level number from there.
    Storage().SetCurrentLevel(level);
    Resolve<Ostwick::LevelLoader>().LoadCurrentLevel();
    StepThroughLoad();
  }
  // Loads whatever the store now holds. A completion has already moved the number on by the time
  // this is fired.
  void Next() {
    Bus().Fire(Ostwick::LevelLoadNextSignal{});
    StepThroughLoad();
  }
  // Brings back the scene that was played, without choosing a level anew.
  void Same() {
    Bus().Fire(Ostwick::LevelLoadSameSignal{});
    StepThroughLoad();
  }
  /// Reports of the analytics manager, once it is live.
  void GoLive(std::vector<std::string>& started, std::vector<Vexmoor::Analytics::GameFinished>& finished) {
    // The lists belong to the caller and are filled by reference. The persistent scene owns both
    // subscriptions, so they outlast the level scenes that come and go during a test.
    auto& analytics = Resolve<Vexmoor::Analytics::AnalyticsManager>();
    analytics.Initialize(true, "player");
    analytics.OnGameStartedEvent().Add(App().PersistentScene(),
                                       [&](const std::string& level) { started.push_back(level); });
    analytics.OnGameFinishedEvent().Add(
        App().PersistentScene(), [&](const Vexmoor::Analytics::GameFinished& game) { finished.push_back(game); });
  }
  // Changes the live settings, so the switch can be thrown in the middle of a test.
  void SetAnalytics(bool on) { Resolve<Ostwick::GameSettings>().moduleSettings.enableAnalytics = on; }
};

TEST_F(LevelFlowTest, ALevelStartsOnTheFirstPressThatIsNotOverTheUi) {
  ASSERT_EQ(Active().Name(), "1");
  Ear<GameSignals::LevelStartSignal> starts(Bus());
  harness.Step(5);
  EXPECT_FALSE(Level().LevelRunning());

  // The press over the UI comes first, while the level is still waiting; afterwards it could no
  // longer show that such a press is ignored.
  Tap(540, 360);  // the start button
  EXPECT_FALSE(Level().LevelRunning());
  EXPECT_TRUE(starts.heard.empty());
  EXPECT_TRUE(Storage().InLevelTransition()) << "a first launch reads as a transition";

  TapPlayfield();
  ASSERT_EQ(starts.heard.size(), 1u);
  EXPECT_EQ(starts.heard[0].Level, 1);
  EXPECT_TRUE(Level().LevelRunning());
  // The default of -1 tells a stored 0 apart from a key that was never written.
  EXPECT_EQ(Preferences().GetInt("InLevelTransition", -1), 0) << "cleared at the start";
  EXPECT_TRUE(harness.Logged("LevelManager: LevelStart 1"));
  EXPECT_TRUE(harness.Logged("GameManager: Level 1 Started"));

  TapPlayfield();
  EXPECT_EQ(starts.heard.size(), 1u) << "started once";
}

TEST_F(LevelFlowTest, ALevelCompletesOnceAndStoresTheNextLevelAndTheTransitionFlag) {
  std::vector<std::string> started;
  std::vector<Vexmoor::Analytics::GameFinished> finished;
  GoLive(started, finished);
  // The load comes after analytics went live, so the start of this level is reported too.
  PlayFrom(3);  // the last authored level
  Ear<Ostwick::LevelFailSignal> fails(Bus());
  std::vector<int> storedWhileHeard;
  Bus().Subscribe<GameSignals::LevelCompleteSignal>(App().PersistentScene(),
                                                    [&](const GameSignals::LevelCompleteSignal& signal) {
                                                      storedWhileHeard.push_back(signal.Level);
                                                      // Reading the store inside the handler fixes the
                                                      // order: the signal goes out while the store still
                                                      // says 3, and only then is 4 written.
                                                      storedWhileHeard.push_back(Storage().CurrentLevel());
                                                    });
  TapPlayfield();
  harness.StepSeconds(2);
  const float before = Level().LevelTime();

  Level().LevelComplete();
  // The first call ends the level. The second completion and the failure find it ended and must
  // change nothing: no second signal, no fail signal, and no further step of the stored number.
  Level().LevelComplete();
  Level().LevelFail();  // dying behind the win line

  EXPECT_EQ(storedWhileHeard, (std::vector<int>{3, 3})) << "once, and its hearers see the level that was played";
  EXPECT_TRUE(fails.heard.empty());
  EXPECT_FALSE(Level().LevelRunning());
  EXPECT_TRUE(Level().LevelCompleted());
  // The number moves on to 4 although the last authored level is 3. The store counts levels
  // played; choosing a scene for the number is left to the loader.
  EXPECT_EQ(Preferences().GetInt("LEVELKEY"), 4);
  EXPECT_EQ(Preferences().GetInt("InLevelTransition"), 1);
  EXPECT_TRUE(harness.Logged("LevelManager: LevelComplete 3"));
  EXPECT_TRUE(harness.Logged("GameManager: Level 3 Complete"));
  EXPECT_EQ(started, (std::vector<std::string>{"3"}));
  ASSERT_EQ(finished.size(), 1u);
  EXPECT_EQ(finished[0].levelNumber, "3");
  EXPECT_TRUE(finished[0].completed);
  EXPECT_FALSE(finished[0].score) << "the score is not passed on";
  harness.Step(3);
  EXPECT_GT(Level().LevelTime(), before) << "level time runs on after the end";
}

TEST_F(LevelFlowTest, AFailureLeavesTheProgressAndReloadsTheSameLevelByName) {
  PlayFrom(2);
  TapPlayfield();
  Ear<Ostwick::LevelFailSignal> fails(Bus());
  Level().LevelFail();
  // The reverse of the case above: after a failure, a completion must neither advance the stored
  // level nor raise the transition flag.
  Level().LevelComplete();
  Level().LevelFail();
  EXPECT_EQ(fails.heard.size(), 1u);
  EXPECT_FALSE(Level().LevelRunning());
  EXPECT_EQ(Preferences().GetInt("LEVELKEY"), 2);
  EXPECT_EQ(Preferences().GetInt("InLevelTransition"), 0);
  EXPECT_FALSE(harness.Logged("LevelComplete"));

  Same();
  EXPECT_EQ(Active().Name(), "2");
  EXPECT_FALSE(Level().LevelCompleted()) << "a new driver";

  // A replayed level is reloaded as it is, not drawn again.
  PlayFrom(40);
  // Level 40 lies past the last one, so this scene was drawn at random and its name has to be
  // remembered for the comparison.
  const std::string replayed = Active().Name();
  // Eight rounds make luck unlikely: with two scenes drawn evenly, a new draw each time would hit
  // the same one in only 1 of 256 runs.
  for (int i = 0; i < 8; ++i) {
    TapPlayfield();
    Level().LevelFail();
    Same();
    EXPECT_EQ(Active().Name(), replayed);
  }
  EXPECT_EQ(Storage().CurrentLevel(), 40);
}

TEST_F(LevelFlowTest, PastTheLastLevelARandomLevelOfTheReplayRangeLoadsWhileTheNumberKeepsCounting) {
  PlayFrom(3);
  std::set<std::string> played;
  // Twelve completions load the numbers 4 to 15, all past the last level, so each of the twelve
  // scenes is a draw. That is enough for both scenes of the range to turn up almost certainly.
  for (int level = 3; level < 15; ++level) {
    TapPlayfield();
    // The log carries the running number, not the scene's name: number 7 may be played in scene 2
    // and is still logged as 7.
    EXPECT_TRUE(harness.Logged("LevelManager: LevelStart " + std::to_string(level)));
    Level().LevelComplete();
    EXPECT_EQ(Storage().CurrentLevel(), level + 1);
    Next();
    played.insert(Active().Name());
  }
  EXPECT_EQ(played, (std::set<std::string>{"2", "3"}));
}

TEST_F(LevelFlowTest, TheLevelToLoadFollowsTheLevelSettings) {
  auto& loader = Resolve<Ostwick::LevelLoader>();
  Ostwick::LevelSettings& levels = Resolve<Ostwick::GeneralSettings>().levelSettings;
  struct Case {
    int repeatFrom, totalLevels, level, lowest, highest;
  };
  // A level up to the total loads as itself: 20 of 20 gives 20. One past it is drawn from
  // repeatFrom to the total, both included: 21 gives 5 to 20. A level below 1 gives 1, and so does
  // each level when the total is 0.
  const Case cases[] = {
      {5, 20, 20, 20, 20}, {5, 20, 21, 5, 20}, {5, 20, 1000000, 5, 20}, {1, 0, 1, 1, 1},
      {1, 0, 9, 1, 1},     {2, 3, 0, 1, 1},    {2, 3, -5, 1, 1},
  };
  for (const auto& [repeatFrom, totalLevels, level, lowest, highest] : cases) {
    levels.repeatFrom = repeatFrom;
    levels.totalLevels = totalLevels;
    std::set<int> drawn;
    // The draws must hit both ends of the range. With 16 values drawn evenly, 200 draws miss a
    // given end about once in 400000 runs.
    for (int i = 0; i < 200; ++i) drawn.insert(loader.GetRefinedLevelToLoad(level));
    EXPECT_EQ(*drawn.begin(), lowest) << level;
    EXPECT_EQ(*drawn.rbegin(), highest) << level;
  }
}

TEST_F(LevelFlowTest, AStoredLevelBelowOnePlaysLevelOne) {
  // Written straight to the preferences, past the storage object, to plant a value that play
  // itself does not produce.
  Preferences().SetInt("LEVELKEY", 0);
  Resolve<Ostwick::LevelLoader>().LoadCurrentLevel();
  StepThroughLoad();
  EXPECT_EQ(Active().Name(), "1");
  TapPlayfield();
  Level().LevelComplete();
  // The stored 0 counts as 1 from the start, so the completion leads to 2 and not to 1.
  EXPECT_EQ(Storage().CurrentLevel(), 2);
}

TEST_F(LevelFlowTest, TheLevelNumberStopsAtTheLargestInt) {
  // One more than this number does not fit an int, so the completion has to leave it as it is.
  PlayFrom(std::numeric_limits<int>::max());
  TapPlayfield();
  Level().LevelComplete();
  EXPECT_EQ(Storage().CurrentLevel(), std::numeric_limits<int>::max());
}

TEST_F(LevelFlowTest, ProgressSurvivesARestart) {
  TapPlayfield();
  Level().LevelComplete();
  Next();
  TapPlayfield();
  // Level 2 is completed but the next one is not loaded, so only the stored 3 and the stored flag
  // can carry the progress over the restart.
  Level().LevelComplete();

  Restart();
  Boot();

  EXPECT_EQ(Active().Name(), "3");
  EXPECT_TRUE(Storage().InLevelTransition());
  TapPlayfield();
  EXPECT_TRUE(harness.Logged("LevelManager: LevelStart 3"));
}

TEST_F(LevelFlowTest, ALargeLevelStartsByItselfOnlyWhenEnteredThroughATransition) {
  Load("large");
  EXPECT_TRUE(Level().LevelRunning()) << "on a first launch the flag reads as set";
  EXPECT_FALSE(Storage().InLevelTransition());

  // A failure does not raise the flag, which the start has just cleared, so the reload counts as
  // no transition.
  Level().LevelFail();
  Load("large");
  harness.Step();
  TapPlayfield();
  EXPECT_FALSE(Level().LevelRunning()) << "reloaded after a failure it waits, and never for a press";

  // Set by hand in place of completing a level, which would also change the stored number.
  Storage().SetInLevelTransition(true);
  Load("large");
  EXPECT_TRUE(Level().LevelRunning());
}

TEST_F(LevelFlowTest, AStartSignalFromElsewhereRunsTheLevelAndAPressStillStartsIt) {
  Ear<GameSignals::LevelStartSignal> starts(Bus());
  // The 0 is the sender's own number. It sets the level running, but the driver's start, which
  // clears the transition flag, is still to come.
  Bus().Fire(GameSignals::LevelStartSignal{0});  // the pre-game screen's start button
  EXPECT_TRUE(Level().LevelRunning());
  EXPECT_TRUE(harness.Logged("GameManager: Level 0 Started"));
  EXPECT_TRUE(Storage().InLevelTransition()) << "the driver itself has not started";

  TapPlayfield();
  // The first signal heard is the one fired above; the second is the driver's own, with the real
  // level number.
  ASSERT_EQ(starts.heard.size(), 2u);
  EXPECT_EQ(starts.heard[1].Level, 1);
  EXPECT_FALSE(Storage().InLevelTransition());
}

TEST_F(LevelFlowTest, LevelEventsReachAnalyticsOnlyWhileTheSwitchIsOn) {
  std::vector<std::string> started;
  std::vector<Vexmoor::Analytics::GameFinished> finished;
  GoLive(started, finished);

  // Analytics is already live here, so the empty lists can only be due to the switch. Both a
  // failed and a completed level are played under it.
  SetAnalytics(false);
  TapPlayfield();
  Level().LevelFail();
  Same();
  TapPlayfield();
  Level().LevelComplete();
  EXPECT_TRUE(started.empty());
  EXPECT_TRUE(finished.empty());

  SetAnalytics(true);
  // Past the last level the scene's name differs from the number, so the reports show that
  // analytics is given the number, 12, for both attempts.
  PlayFrom(12);
  TapPlayfield();
  Level().LevelFail();
  Same();
  TapPlayfield();
  Level().LevelComplete();
  EXPECT_EQ(started, (std::vector<std::string>{"12", "12"}));
  ASSERT_EQ(finished.size(), 2u);
  EXPECT_EQ(finished[0].levelNumber, "12");
  EXPECT_FALSE(finished[0].completed);
  EXPECT_EQ(finished[1].levelNumber, "12");
  EXPECT_TRUE(finished[1].completed);
  EXPECT_TRUE(Resolve<Ostwick::GameManager>().AnalyticsInitialized());
}

TEST_F(LevelFlowTest, ALevelWithoutAnAnalyticsAdapterSaysSoAndStillRuns) {
  Restart();  // the first level of a run initialises analytics
  // Loaded directly and not through Boot, so that no ordinary level comes first and the bare one
  // is the first level of this run.
  Load("boot");
  Load("bare");
  EXPECT_TRUE(harness.Logged("AnalyticsManager is null"));
  EXPECT_FALSE(Resolve<Ostwick::GameManager>().AnalyticsInitialized());
  TapPlayfield();
  EXPECT_TRUE(Level().LevelRunning());
  Level().LevelComplete();
  // Progress is stored as usual; it does not wait for analytics.
  EXPECT_EQ(Storage().CurrentLevel(), 2);
}

TEST_F(LevelFlowTest, TheGameManagerSetsTheFrameRateAndTheTimeScaleWhenItWakes) {
  EXPECT_EQ(App().GetTime().TargetFrameRate(), 60);
  // Both values are moved away from the expected ones first, or the checks would pass without the
  // new manager doing anything.
  App().GetTime().SetTimeScale(0.25f);
  App().GetTime().SetTargetFrameRate(30);
  // No frame is stepped between this and the checks, so both values must be set while the
  // component is being added.
  Active().CreateObject("Another").AddComponent<Ostwick::GameManager>();
  EXPECT_EQ(App().GetTime().TimeScale(), 1);
  EXPECT_EQ(App().GetTime().TargetFrameRate(), 60);
}

}  // namespace
}  // namespace ShellTesting
