// The level saver's marker record: keyed by its own scene, forgotten on entering through a level transition, kept
// across a failure's reload, and rewritten every 15 s and on focus loss once the session is 5 s old.
#include "shell/level/level_saver.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/device/record_store.h"
#include "engine/scene/records.h"
#include "shell/level/level_entity.h"
#include "shell/loading/level_loader.h"
#include "tests/shell/shell_fixture.h"

namespace ShellTesting {
namespace {

using Strings = std::vector<std::string>;

class LevelSaverTest : public ShellTest {
 protected:
  Engine::RecordStore& Records() { return App().Records(); }
  ArcadeIdle::Global::LevelSaver& Saver() {
    return *Active().Find("Level")->GetComponent<ArcadeIdle::Global::LevelSaver>();
  }
  /// Steps until the scene is this many seconds old.
  void At(float seconds) { harness.StepSeconds(seconds - Level().SessionTime()); }
};

TEST_F(LevelSaverTest, TheKeyIsItsOwnScenesNameAndUnderscore) {
  Load("2");
  EXPECT_EQ(Saver().key, "2_");
  EXPECT_TRUE(Records().Has("2_"));

  // Loaded beside the active scene, it keeps the key of its own.
  Scenes().LoadScene("3", Engine::LoadSceneMode::Additive);
  StepThroughLoad();
  ASSERT_EQ(Active().Name(), "2");
  auto* added = Scenes().FindScene("3")->Find("Level")->GetComponent<ArcadeIdle::Global::LevelSaver>();
  EXPECT_EQ(added->key, "3_");
  EXPECT_TRUE(Records().Has("3_"));
}

TEST_F(LevelSaverTest, FocusLossSavesOnlyOnceTheSessionIsFiveSecondsOld) {
  Load("1");
  Records().Delete("1_");
  At(3);
  App().SetFocus(false);
  App().SetFocus(true);
  EXPECT_FALSE(Records().Has("1_"));
  At(6);
  App().SetFocus(false);
  EXPECT_TRUE(Records().Has("1_"));
}

TEST_F(LevelSaverTest, TheRecordIsRewrittenEachTimeFifteenSecondsHavePassed) {
  Load("1");
  for (const float due : {15.0f, 30.0f, 45.0f}) {
    Records().Delete("1_");
    At(due - 0.2f);
    EXPECT_FALSE(Records().Has("1_")) << due;
    At(due + 0.2f);
    EXPECT_TRUE(Records().Has("1_")) << due;
  }
}

TEST_F(LevelSaverTest, AnIntervalThatEndsTooEarlyInTheSessionSavesNothingAndRunsOn) {
  Load("1");
  Saver().forceSaveTimer = 2;
  Records().Delete("1_");
  At(4.5f);
  EXPECT_FALSE(Records().Has("1_")) << "before 5 s nothing is saved";
  At(5.2f);
  EXPECT_TRUE(Records().Has("1_")) << "the interval had passed, so the first frame allowed saves";
}

TEST_F(LevelSaverTest, EnteringThroughATransitionWritesAFreshRecordAndAReloadKeepsTheOldOne) {
  Engine::SaveRecord(App(), "2_", ArcadeIdle::Global::LevelEntity{});
  Engine::SaveRecord(App(), "other", ArcadeIdle::Global::LevelEntity{});
  auto enter = [&] {
    Storage().SetCurrentLevel(2);
    Resolve<Ostwick::LevelLoader>().LoadCurrentLevel();
    StepThroughLoad();
  };

  Storage().SetInLevelTransition(false);  // a reload after a failure
  enter();
  EXPECT_EQ(Records().Keys(), (Strings{"2_", "other"})) << "found and kept in its place";

  Storage().SetInLevelTransition(true);  // through the win screen's next button
  enter();
  EXPECT_EQ(Records().Keys(), (Strings{"other", "2_"})) << "deleted, then written anew";
  harness.ExpectNoErrors();
}

}  // namespace
}  // namespace ShellTesting
