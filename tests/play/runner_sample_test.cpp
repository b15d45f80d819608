// The runner sample, opened by name as an author opens it and played through the pointer: a press starts the run,
// the runner goes the whole path, hopping over both pits, and the swipes steer it into the sliding and the swinging
// drones; coins come from the pickups and the gate, go on contact and drain in the acid, and the count shows it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/text.h"
#include "engine/scene/application.h"
#include "engine/scene/scene_manager.h"
#include "engine/ui/text.h"
#include "runner/follower/complex_path_follower.h"
#include "runner/resources/demo_resource_visualizer.h"
#include "runner/resources/player_resource_single_resource.h"
#include "runner/resources/resource_drop.h"
#include "runner/resources/resource_ui.h"
#include "tests/support/harness.h"
#include "tests/support/shipped_game.h"

namespace PlayTesting {
namespace {

using Engine::PointerAction;

class RunnerSampleTest : public ::testing::Test {
 protected:
  RunnerSampleTest() : harness(Testing::HarnessOptions{.assets = Testing::ShippedAssets(), .seed = 3}) {
    Engine::Application& app = harness.App();
    Testing::ComposeGame(app);
    Testing::StartForSceneByName(app);
    app.Scenes().LoadScene("samples/runner");
    harness.Step();
  }

  Engine::SceneObject& Object(std::string_view path) {
    Engine::SceneObject* found = harness.App().Scenes().ActiveScene()->Find(path);
    if (found == nullptr) throw std::runtime_error("no object " + std::string(path));
    return *found;
  }
  template <typename T>
  T& Get(std::string_view path) {
    T* found = Object(path).GetComponent<T>();
    if (found == nullptr) throw std::runtime_error("no component on " + std::string(path));
    return *found;
  }

  Testing::Harness harness;
};

TEST_F(RunnerSampleTest, TheRunnerRunsHopsIsSteeredIntoDronesAndGainsAndDropsCoins) {
  ASSERT_EQ(harness.App().Scenes().ActiveScene()->Name(), "samples/runner");
  auto& follower = Get<Ostwick::PathCreator::ComplexPathFollower>("Runner");
  auto& coins = Get<Ostwick::Runner::PlayerResource_SingleResource>("Runner");
  Engine::SceneObject& runner = Object("Runner");
  Engine::SceneObject& lane = Object("Runner/Lane");
  Engine::SceneObject& slider = Object("Slider");
  Engine::SceneObject& swinger = Object("Pendulum/Arm/Drone");
  int slidHits = 0;
  int swingHits = 0;
  Get<Ostwick::Runner::ResourceDrop>("Slider").onResourceDropped.Add([&] { ++slidHits; });
  Get<Ostwick::Runner::ResourceDrop>("Pendulum/Arm/Drone").onResourceDropped.Add([&] { ++swingHits; });
  const Engine::Ref<Engine::SceneObject> gate(Object("Plus Gate"));
  const Engine::Ref<Engine::SceneObject> firstCoin(Object("Coins/Coin 1"));
  int ends = 0;
  follower.OnEndReached().Add([&] { ++ends; });

  // The finger goes down once, and then swipes to put the runner where the drone ahead is.
  Engine::Vector2 finger{540, 500};
  harness.App().GetPointer().Push({PointerAction::Down, finger});
  float highest = 0;
  float most = 0;
  bool gained = false;
  bool dropped = false;
  const float startZ = runner.GetTransform().Position().z;
  for (int frame = 0; frame < 60 * 25 && ends == 0; ++frame) {
    const float z = runner.GetTransform().Position().z;
    float aim = 0;
    if (z > 28 && z < 36) aim = slider.GetTransform().Position().x;
    if (z > 74 && z < 82.5f) aim = swinger.GetTransform().Position().x;
    // 0.3 of a unit a reference pixel each frame, a unit in 200 pixels.
    const float step = std::clamp((aim - lane.GetTransform().LocalPosition().x) * 200, -120.0f, 120.0f);
    finger.x = std::clamp(finger.x + step, 20.0f, 1060.0f);
    harness.App().GetPointer().Push({PointerAction::Move, finger});
    const float before = coins.CurrentValue();
    harness.Step();
    highest = std::max(highest, runner.GetTransform().Position().y);
    most = std::max(most, coins.CurrentValue());
    gained = gained || coins.CurrentValue() > before;
    dropped = dropped || coins.CurrentValue() < before;
  }
  harness.App().GetPointer().Push({PointerAction::Up, finger});
  harness.Step();

  EXPECT_EQ(ends, 1) << "the runner reached the end of the path";
  EXPECT_GT(runner.GetTransform().Position().z - startZ, 80);
  EXPECT_GT(highest, 2.3f) << "hopped over the pits";
  EXPECT_TRUE(gained);
  EXPECT_TRUE(dropped);
  EXPECT_GT(most, 0);
  EXPECT_FALSE(firstCoin) << "collected on the way";
  EXPECT_FALSE(gate) << "the +5 gate, on the way through the middle";
  EXPECT_GE(slidHits + swingHits, 1) << "steered into a drone";
  EXPECT_TRUE(harness.Logged("Dropping coins...")) << "the acid drained the feet";
  auto& shown = Get<Ostwick::Runner::Demo_ResourceVisualizer>("Hud/Coins/Rows");
  ASSERT_EQ(shown.AddedResourceUIs().size(), 1u);
  EXPECT_EQ(shown.AddedResourceUIs()[0]->value->text, Engine::FormatFloat(coins.CurrentValue()));
  harness.ExpectNoErrors();
}

}  // namespace
}  // namespace PlayTesting
