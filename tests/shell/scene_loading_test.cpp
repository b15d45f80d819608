// The boot scene's loader starts loading the level to play when the splash ends, or when it has run too long, once,
// with activation held back; the main-scene keeper survives the hand-off and then removes itself.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/audio/video_player.h"
#include "shell/loading/custom_scene_loader.h"
#include "shell/loading/vexmoor_main_scene.h"
#include "tests/shell/shell_fixture.h"

namespace ShellTesting {
namespace {

using Vexmoor::Lite::Bootstrap::SceneLoadStart;

class SceneLoadingTest : public ShellTest {
 protected:
  /// Opens a boot scene and notes each load start it tells of, with the seconds since the scene started.
  Ostwick::CustomSceneLoader& Open(const std::string& name) {
    Load(name);
    opened = App().GetTime().TimeAsDouble();
    auto& loader = *Active().Find("Loader")->GetComponent<Ostwick::CustomSceneLoader>();
    loader.OnSceneLoadStarted().Subscribe(App().PersistentScene(), [this](const SceneLoadStart& start) {
      starts.push_back(start);
      at.push_back(App().GetTime().TimeAsDouble() - opened);
    });
    return loader;
  }

  double opened = 0;
  std::vector<SceneLoadStart> starts;
  std::vector<double> at;
};

TEST_F(SceneLoadingTest, AShortSplashStartsTheLoadAtItsEndAndTheTimerNeverFires) {
  Storage().SetCurrentLevel(2);
  Open("splash");
  harness.StepSeconds(3.3f);

  ASSERT_EQ(starts.size(), 1u);
  EXPECT_NEAR(at[0], 1.0, 0.05) << "the splash lasts a second";
  EXPECT_FLOAT_EQ(starts[0].waitSeconds, 1);
  EXPECT_TRUE(harness.Logged("level to load: 2"));
  ASSERT_TRUE(starts[0].operation);
  EXPECT_EQ(Active().Name(), "splash") << "held back";

  starts[0].operation->SetAllowSceneActivation(true);
  harness.Step(3);
  EXPECT_EQ(Active().Name(), "2");
}

TEST_F(SceneLoadingTest, ALongSplashStartsTheLoadWhenTheTimerFiresAndItsEndStartsNothing) {
  Storage().SetCurrentLevel(9);  // past the last level: one of the replays
  Open("splash_forced");
  harness.StepSeconds(1.5f);

  ASSERT_EQ(starts.size(), 1u);
  EXPECT_NEAR(at[0], 0.5, 0.05);
  EXPECT_FLOAT_EQ(starts[0].waitSeconds, 1);
  starts[0].operation->SetAllowSceneActivation(true);
  harness.Step(3);
  EXPECT_TRUE(Active().Name() == "2" || Active().Name() == "3") << Active().Name();
  EXPECT_NE(Scenes().FindScene("splash_forced"), nullptr) << "loaded beside it";
}

TEST_F(SceneLoadingTest, LoadingWithoutTheSplashWaitsOnlyAMoment) {
  auto& loader = Open("splash");
  loader.NoSplashScreenLoad();
  loader.ForceLoad();
  harness.StepSeconds(3.3f);
  ASSERT_EQ(starts.size(), 1u);
  EXPECT_FLOAT_EQ(starts[0].waitSeconds, 0.05f);
  EXPECT_TRUE(harness.Logged("level to load: 1"));
}

TEST_F(SceneLoadingTest, TheMainSceneKeeperOutlivesTheHandOffAndThenRemovesItself) {
  Open("splash");
  harness.StepSeconds(1.5f);
  Engine::SceneObject* main = App().PersistentScene().Find("Main");
  ASSERT_NE(main, nullptr);
  EXPECT_NE(main->GetComponent<Ostwick::VexmoorMainScene>(), nullptr) << "kept while the boot scene is active";

  ASSERT_EQ(starts.size(), 1u);
  starts[0].operation->SetAllowSceneActivation(true);
  harness.Step(4);
  ASSERT_EQ(Active().Name(), "1");
  main = App().PersistentScene().Find("Main");
  ASSERT_NE(main, nullptr) << "the object stays";
  EXPECT_EQ(main->GetComponent<Ostwick::VexmoorMainScene>(), nullptr);
  harness.ExpectNoErrors();
}

}  // namespace
}  // namespace ShellTesting
