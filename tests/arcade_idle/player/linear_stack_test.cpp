// The column of cut plants: each stands on the one below by its mesh height, a removal closes the gap, and the
// marker stands on top while the column holds its maximum.
#include "arcade_idle/player/linear_stack.h"

#include <gtest/gtest.h>

#include <vector>

#include "arcade_idle/register_types.h"
#include "arcade_idle/resource/resource_growable.h"
#include "tests/support/harness.h"

namespace {

using ArcadeIdle::Player::LinearStack;
using ArcadeIdle::Resource::ResourceGrowable;
using Engine::Vector3;

class LinearStackTest : public ::testing::Test {
 protected:
  LinearStackTest() {
    ArcadeIdle::RegisterTypes(harness.App().Types());
    stack = &harness.Object("Stack").AddComponent<LinearStack>();
    marker = &harness.Object("Marker", &stack->GetSceneObject());
    stack->maxStackIndicator = *marker;
    for (int i = 0; i < 3; ++i) {
      // Asleep: only their place and mesh height (0.5, the default) matter here.
      Engine::SceneObject& plant = harness.Object("Plant");
      plant.SetActive(false);
      plants.push_back(&plant.AddComponent<ResourceGrowable>());
    }
  }
  float Height(int plant) const { return plants[plant]->GetTransform().LocalPosition().y; }

  Testing::Harness harness;
  LinearStack* stack = nullptr;
  Engine::SceneObject* marker = nullptr;
  std::vector<ResourceGrowable*> plants;
};

TEST_F(LinearStackTest, PlantsStandOnEachOtherAndTheMarkerTopsAFullColumn) {
  stack->AddToStack(*plants[0]);
  EXPECT_FALSE(marker->ActiveSelf()) << "below the maximum of 2";
  stack->AddToStack(*plants[1]);
  EXPECT_TRUE(marker->ActiveSelf());
  EXPECT_FLOAT_EQ(marker->GetTransform().LocalPosition().y, 1);
  stack->AddToStack(*plants[2]);
  EXPECT_EQ(plants[2]->GetSceneObject().Parent(), &stack->GetSceneObject());
  EXPECT_FLOAT_EQ(Height(0), 0);
  EXPECT_FLOAT_EQ(Height(1), 0.5f);
  EXPECT_FLOAT_EQ(Height(2), 1);
  EXPECT_FLOAT_EQ(marker->GetTransform().LocalPosition().y, 1.5f);

  stack->RemoveFromStack(*plants[0]);
  EXPECT_FLOAT_EQ(Height(1), 0);
  EXPECT_FLOAT_EQ(Height(2), 0.5f);
  EXPECT_FLOAT_EQ(marker->GetTransform().LocalPosition().y, 1);
  stack->RemoveFromStack(*plants[0]);  // not in it any more: nothing changes
  EXPECT_TRUE(marker->ActiveSelf());

  stack->SetMaxStack(3);
  stack->RemoveFromStack(*plants[2]);
  EXPECT_FALSE(marker->ActiveSelf());
  stack->ResetStack();
  stack->AddToStack(*plants[0]);
  EXPECT_FLOAT_EQ(Height(0), 0) << "a reset column starts from the bottom";
  harness.ExpectNoErrors();
}

}  // namespace
