// The level's progress for the HUD: the share of the depth fallen from where the faller stood at the start down to
// the win line, rising in small steps while the level runs and never going back.
#include "gameplay/shaft/fall_progress.h"

#include <gtest/gtest.h>

#include <vector>

#include "modules/injection/injector.h"
#include "shell/signals/shell_signals.h"
#include "tests/gameplay/support/fall_fixture.h"

namespace {

using Skarvel::Global::FallProgress;

class FallProgressTest : public FallTesting::FallTest {
 protected:
  FallProgressTest() {
    faller = &Object("Faller", {1, 20, 0});
    finish = &Object("Finish", {0, -80, 0});
    Engine::SceneObject& holder = Object("Progress");
    holder.SetActive(false);
    progress = &holder.AddComponent<FallProgress>();
    progress->faller = *faller;
    progress->finish = *finish;
    holder.SetActive(true);
    Bus().Subscribe<Ostwick::ProgressUpdateSignal>(
        holder, [this](const Ostwick::ProgressUpdateSignal& signal) { heard.push_back(signal.Progress); });
    harness.Step();
  }

  Injection::SignalBus& Bus() {
    return *App().Service<Injection::Injector>().ContainerOf(Level())->Resolve<Injection::SignalBus>();
  }
  void FallTo(float y) {
    faller->GetTransform().SetPosition({1, y, 0});
    harness.Step();
  }

  Engine::SceneObject* faller = nullptr;
  Engine::SceneObject* finish = nullptr;
  FallProgress* progress = nullptr;
  std::vector<float> heard;
};

TEST_F(FallProgressTest, ReportsTheShareOfTheDepthFallenFromTheStartToTheFinish) {
  FallTo(10);
  EXPECT_TRUE(heard.empty()) << "nothing before the level starts";
  FallTo(20);
  StartLevel();
  harness.Step();
  EXPECT_TRUE(heard.empty()) << "nothing fallen yet";

  struct Case {
    float y;
    float progress;
  };
  for (const Case c : {Case{-5, 0.25f}, Case{-30, 0.5f}, Case{-79, 0.99f}, Case{-80, 1}, Case{-120, 1}}) {
    FallTo(c.y);
    EXPECT_NEAR(progress->Progress(), c.progress, 1e-4f) << c.y;
  }
  EXPECT_EQ(heard, (std::vector<float>{0.25f, 0.5f, 0.99f, 1}));
  harness.ExpectNoErrors();
}

TEST_F(FallProgressTest, RisesInStepsNeverGoesBackAndStopsWithTheLevel) {
  StartLevel();
  FallTo(19.5f);  // half a step
  EXPECT_TRUE(heard.empty());
  FallTo(19);
  ASSERT_EQ(heard.size(), 1u);
  EXPECT_NEAR(heard.back(), 0.01f, 1e-4f);

  FallTo(-30);
  FallTo(0);  // thrown back up by a bouncy drone
  EXPECT_NEAR(progress->Progress(), 0.5f, 1e-4f);
  EXPECT_EQ(heard.size(), 2u);

  Driver().LevelFail();
  FallTo(-60);
  EXPECT_EQ(heard.size(), 2u) << "a failed level reports no more";
  EXPECT_NEAR(progress->Progress(), 0.5f, 1e-4f);
  harness.ExpectNoErrors();
}

}  // namespace
