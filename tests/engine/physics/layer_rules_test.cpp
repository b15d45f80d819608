// Layer pairs set from content: they apply from the rules' creation and end with them; a bad pair is an error that
// leaves the others in force.
#include <gtest/gtest.h>

#include "engine/physics/physics_layer_rules.h"
#include "engine/physics/physics_settings.h"
#include "tests/engine/physics/physics_fixture.h"

namespace {

using Engine::Vector3;

class LayerRulesTest : public PhysicsTesting::PhysicsTest {};

TEST_F(LayerRulesTest, IgnoredPairsStopMeetingAndABadPairIsAnError) {
  // As content fills it: the fields are set before the component is created.
  Engine::SceneObject& holder = harness.Object("rules");
  holder.SetActive(false);
  holder.AddComponent<Engine::PhysicsLayerRules>().ignoredPairs = {{8, 8}, {9, 40}, {3, 5}};
  holder.SetActive(true);
  auto& floor = Box("floor", Vector3(0, -1, 0), Vector3(4, 0.2f, 4));
  floor.GetSceneObject().SetLayer(8);
  auto& ball = Sphere("ball", Vector3(0, 1, 0), 0.25f).GetSceneObject();
  ball.SetLayer(8);
  Body(ball);
  harness.StepSeconds(1.5f);

  const auto& settings = harness.App().Service<Engine::PhysicsSettings>();
  EXPECT_FALSE(settings.LayersMeet(8, 8));
  EXPECT_FALSE(settings.LayersMeet(5, 3));
  EXPECT_TRUE(settings.LayersMeet(8, 9));
  EXPECT_TRUE(harness.Logged("ignoredPairs: [9, 40] is not a pair of layers from 0 to 31"));
  EXPECT_LT(ball.GetTransform().Position().y, -3) << "fell through a floor on a layer it does not meet";
}

TEST_F(LayerRulesTest, TheirEndJoinsAgainOnlyThePairsTheyParted) {
  auto& settings = harness.App().Service<Engine::PhysicsSettings>();
  settings.IgnoreLayerCollision(4, 5);  // parted before, by someone else
  Engine::SceneObject& holder = harness.Object("rules");
  holder.SetActive(false);
  holder.AddComponent<Engine::PhysicsLayerRules>().ignoredPairs = {{4, 5}, {6, 7}};
  holder.SetActive(true);
  EXPECT_FALSE(settings.LayersMeet(6, 7));
  harness.App().Destroy(holder);
  harness.Step();
  EXPECT_TRUE(settings.LayersMeet(6, 7));
  EXPECT_FALSE(settings.LayersMeet(4, 5));
}

}  // namespace
