// Progress in the preferences store: defaults written on first read, the transition flag, the high score that a
// score beats, a score that stops at the ends of int, and all of it surviving a restart.
#include "shell/storage/storage_manager.h"

#include <gtest/gtest.h>

#include <limits>
#include <memory>

#include "engine/scene/application.h"
#include "modules/injection/container.h"
#include "shell/signals/shell_signals.h"
#include "tests/support/harness.h"

namespace {

using Ostwick::StorageManager;

/// Counts score updates.
class ScoreEar final : public Engine::Object {
 public:
  void Heard() { ++heard; }
  int heard = 0;
};

// Members are destroyed in reverse order: the store first, then the container it was injected
// from, then the ear that listens on the container's bus, and the harness last. Keep that order
// when adding fields.
class StorageTest : public ::testing::Test {
 protected:
  StorageTest() { Start(); }

  /// A fresh run on the same data folder: a new store, injected from a container that declares its signal.
  void Start() {
    // The old store goes before the assignment below destroys the container that injected it. On
    // the first call there is no store yet and this does nothing.
    storage.reset();
    project = std::make_unique<Injection::Container>(harness.App().Types());
    project->InstallSignalBus();
    project->DeclareSignal<Ostwick::ScoreUpdateSignal>();
    // The bus belongs to the container just made, so the ear has to subscribe again on each Start.
    // Its count is not reset and runs on across a restart.
    project->Resolve<Injection::SignalBus>()->Subscribe<Ostwick::ScoreUpdateSignal>(&ear, &ScoreEar::Heard);
    storage = std::make_unique<StorageManager>();
    project->InjectObject(*storage);
  }
  void Restart() {
    // Store and container are dropped before the harness replaces its Application, because the
    // container was built on that Application's type registry.
    storage.reset();
    project.reset();
    harness.Restart();
    Start();
  }
  // Fetched through the harness on each call, since a reference kept over Restart would point into
  // the destroyed Application.
  Engine::Preferences& Preferences() { return harness.App().GetPreferences(); }

  Testing::Harness harness;
  ScoreEar ear;
  std::unique_ptr<Injection::Container> project;
  std::unique_ptr<StorageManager> storage;
};

TEST_F(StorageTest, AFreshInstallReadsItsDefaultsAndLeavesThemStored) {
  EXPECT_EQ(storage->CurrentLevel(), 1);
  EXPECT_TRUE(storage->InLevelTransition());
  EXPECT_EQ(storage->HighScore(), 1);
  EXPECT_EQ(storage->Currency(), 0);
  // The fallback -7 differs from each expected default, so a key that was never written fails here
  // instead of passing by chance.
  EXPECT_EQ(Preferences().GetInt("LEVELKEY", -7), 1);
  EXPECT_EQ(Preferences().GetInt("InLevelTransition", -7), 1);
  EXPECT_EQ(Preferences().GetInt("HIGHSCOREKEY", -7), 1);
  EXPECT_EQ(Preferences().GetInt("CURRENCYKEY", -7), 0);
}

TEST_F(StorageTest, TheTransitionFlagIsTrueOnlyForAStoredOne) {
  // The values are written past the store, straight into the preferences. 2 and -1 read as false,
  // so the flag is a comparison with 1 and not a test for nonzero.
  for (const auto& [stored, reads] : {std::pair{1, true}, {0, false}, {2, false}, {-1, false}}) {
    Preferences().SetInt("InLevelTransition", stored);
    EXPECT_EQ(storage->InLevelTransition(), reads) << stored;
  }
  storage->SetInLevelTransition(true);
  EXPECT_EQ(Preferences().GetInt("InLevelTransition"), 1);
  storage->SetInLevelTransition(false);
  EXPECT_EQ(Preferences().GetInt("InLevelTransition"), 0);
}

TEST_F(StorageTest, AStoredLevelBelowOnePlaysAsLevelOne) {
  for (const int stored : {0, -4, std::numeric_limits<int>::min()}) {
    Preferences().SetInt("LEVELKEY", stored);
    EXPECT_EQ(storage->CurrentLevel(), 1) << stored;
  }
  Preferences().SetInt("LEVELKEY", 12);
  EXPECT_EQ(storage->CurrentLevel(), 12) << "read anew every time";
}

TEST_F(StorageTest, EveryScoreIsAnnouncedAndOnlyABetterOneRaisesTheHighScore) {
  // The high score starts at 1, so a score of 1 only equals it and 2 is the first to beat it.
  // Falling back to 1 leaves it at 2.
  storage->SetCurrentScore(1);
  EXPECT_EQ(storage->HighScore(), 1);
  storage->SetCurrentScore(2);
  EXPECT_EQ(storage->HighScore(), 2);
  storage->SetCurrentScore(1);
  EXPECT_EQ(storage->CurrentScore(), 1);
  EXPECT_EQ(storage->HighScore(), 2);
  storage->SetCurrentScore(1);
  EXPECT_EQ(ear.heard, 4) << "also for a lower and an unchanged score";
}

TEST_F(StorageTest, AddedScoreStopsAtTheEndsOfInt) {
  // The plain sum would pass the upper end by 5, and below, min + 1 - 3 would pass the lower end
  // by 2. Both stop at the end instead of wrapping round.
  storage->SetCurrentScore(std::numeric_limits<int>::max() - 5);
  storage->AddScore(10);
  EXPECT_EQ(storage->CurrentScore(), std::numeric_limits<int>::max());
  EXPECT_EQ(storage->HighScore(), std::numeric_limits<int>::max());
  storage->SetCurrentScore(std::numeric_limits<int>::min() + 1);
  storage->AddScore(-3);
  EXPECT_EQ(storage->CurrentScore(), std::numeric_limits<int>::min());
  storage->SetCurrentScore(40);
  storage->AddScore(2);
  EXPECT_EQ(storage->CurrentScore(), 42);
}

TEST_F(StorageTest, TheEntityCounterStaysWithinZeroAndItsTotal) {
  // With no total set, the upper bound is 0, so 5 is cut to 0. Once the total is 10, 11 is cut to
  // 10 and -1 raised to 0, while 10 itself is allowed.
  storage->SetCurrentEntity(5);
  EXPECT_EQ(storage->CurrentEntity(), 0) << "the total is 0";
  storage->SetTotalEntities(10);
  for (const auto& [set, reads] : {std::pair{5, 5}, {11, 10}, {-1, 0}, {10, 10}}) {
    storage->SetCurrentEntity(set);
    EXPECT_EQ(storage->CurrentEntity(), reads) << set;
  }
}

TEST_F(StorageTest, ProgressSurvivesARestartAndTheScoreDoesNot) {
  storage->SetCurrentLevel(7);
  storage->SetCurrency(120);
  storage->SetInLevelTransition(false);
  // 33 beats the starting high score of 1, so it is kept as the high score even though the score
  // itself is lost.
  storage->SetCurrentScore(33);

  Restart();

  EXPECT_EQ(storage->CurrentLevel(), 7);
  EXPECT_EQ(storage->Currency(), 120);
  EXPECT_FALSE(storage->InLevelTransition());
  EXPECT_EQ(storage->HighScore(), 33);
  EXPECT_EQ(storage->CurrentScore(), 0);
}

}  // namespace
