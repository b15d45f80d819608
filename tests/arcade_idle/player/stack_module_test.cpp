// Carry-stack layouts: a single column with a height limit, and columns filled in turn; popping hands the unit to
// the caller, and a pop with nothing to give gives none.
#include <gtest/gtest.h>

#include <vector>

#include "arcade_idle/helper/follow_xz.h"
#include "arcade_idle/player/linear_stack_module.h"
#include "arcade_idle/player/multi_stack_module.h"
#include "arcade_idle/register_types.h"
#include "engine/scene/application.h"
#include "tests/support/harness.h"

namespace {

using ArcadeIdle::Player::LinearStackModule;
using ArcadeIdle::Player::MultiStackModule;
using Engine::SceneObject;
using Engine::Vector3;

// Sets up modules by writing their public fields straight onto new objects, so each test picks its
// own roots and limit and works out the expected places from them.
class StackModuleTest : public ::testing::Test {
 protected:
  // The harness member is built before this body runs, so the types are registered before a test
  // adds its first component.
  StackModuleTest() { ArcadeIdle::RegisterTypes(harness.App().Types()); }

  SceneObject& At(const char* name, const Vector3& position, SceneObject* parent = nullptr) {
    SceneObject& object = harness.Object(name, parent);
    object.GetTransform().SetPosition(position);
    return object;
  }
  // The module's own object is the root, so pushed units become its children and the expected
  // places start from (1, 2, 3): unit i stands at y = 2 + 0.2 * i.
  LinearStackModule& Linear(int maxStack = 100) {
    auto& module = At("Stack", {1, 2, 3}).AddComponent<LinearStackModule>();
    module.stackRoot = module.GetSceneObject();
    module.maxStack = maxStack;
    return module;
  }
  /// Units pushed in turn, each a new object somewhere else.
  template <typename Module>
  std::vector<SceneObject*> PushUnits(Module& module, int count) {
    std::vector<SceneObject*> units;
    for (int i = 0; i < count; ++i) {
      // Units start at (9, 9, 9), away from the slots the tests expect, so a unit found in its
      // slot was moved there by Push.
      units.push_back(&At("Unit", {9, 9, 9}));
      module.Push(*units.back());
    }
    return units;
  }
  // Heights are sums of 0.2f steps, which floats don't hold exactly, so the comparison allows 1e-5
  // on each axis.
  static void ExpectNear(const Vector3& actual, const Vector3& expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-5);
    EXPECT_NEAR(actual.y, expected.y, 1e-5);
    EXPECT_NEAR(actual.z, expected.z, 1e-5);
  }

  Testing::Harness harness;
};

TEST_F(StackModuleTest, ALinearStackStandsItsUnitsOneGapAboveTheOther) {
  LinearStackModule& stack = Linear();
  const auto units = PushUnits(stack, 3);
  for (int i = 0; i < 3; ++i) {
    ExpectNear(units[i]->GetTransform().Position(), Vector3(1, 2 + 0.2f * static_cast<float>(i), 3));
    EXPECT_EQ(units[i]->Parent(), &stack.GetSceneObject());
  }
  // Three units stand at y 2, 2.2 and 2.4, so the next one would go to 2.6; the pop below gives
  // 2.4 back.
  ExpectNear(stack.GetOpenPosition(), {1, 2.6f, 3});

  const Engine::Ref<SceneObject> top = stack.Pop();
  EXPECT_EQ(top.Get(), units[2]);
  ExpectNear(stack.GetOpenPosition(), {1, 2.4f, 3});
  EXPECT_EQ(stack.resourcePreviews.size(), 2u);
}

TEST_F(StackModuleTest, APopWithNothingToGiveGivesNone) {
  LinearStackModule& linear = Linear();
  auto& multi = At("Multi", {0, 0, 0}).AddComponent<MultiStackModule>();
  // One root makes the multi stack a single column, so both modules can go through the same
  // checks.
  multi.stackRoots = {At("Root", {0, 0, 0})};
  ArcadeIdle::Player::IStackModule* modules[] = {&linear, &multi};
  for (auto* module : modules) {
    EXPECT_FALSE(module->Pop());
    const Vector3 open = module->GetOpenPosition();
    module->Push(At("Unit", {5, 5, 5}));
    // With one unit held, 0 is the sole valid index: -1 lies below the range, 1 is just past the
    // end and 7 far past it.
    for (const int index : {-1, 1, 7}) {
      EXPECT_FALSE(module->CanPop(index));
      EXPECT_FALSE(module->Pop(index)) << index;
    }
    EXPECT_TRUE(module->CanPop(0));
    EXPECT_TRUE(module->Pop(0));
    // Back at the place read while the stack was empty, so the refused pops left nothing behind
    // and the good one freed its slot.
    ExpectNear(module->GetOpenPosition(), open);
  }
}

TEST_F(StackModuleTest, ALinearStackRefusesUnitsBeyondItsLimit) {
  LinearStackModule& stack = Linear(2);
  PushUnits(stack, 2);
  EXPECT_FALSE(stack.CanPush());
  // One pop brings the count from 2 to 1, below the limit, which reopens the stack.
  stack.Pop();
  EXPECT_TRUE(stack.CanPush());
}

TEST_F(StackModuleTest, APoppedUnitStopsFollowingAndTheUnitsAboveKeepTheirPlaces) {
  LinearStackModule& stack = Linear();
  const auto units = PushUnits(stack, 3);
  auto& follower = units[1]->AddComponent<ArcadeIdle::Helper::FollowXZ>();
  // The target is 0.5 along x from the middle unit's slot at (1, 2.2, 3), so following would show
  // as a change in x after one step.
  SceneObject& target = At("Target", {1.5f, 2, 3});
  follower.Init(1, target, 0, 2);

  EXPECT_EQ(stack.Pop(1).Get(), units[1]);
  harness.Step();
  ExpectNear(units[1]->GetTransform().Position(), {1, 2.2f, 3});  // stopped: 0.25 squared away, it would move
  ExpectNear(units[2]->GetTransform().Position(), {1, 2.4f, 3});
  // Two units are left, so the open place is 2 + 2 * 0.2 = 2.4. Unlike a multi stack, this one
  // doesn't lower the units above the gap, and units[2] still stands at that height.
  ExpectNear(stack.GetOpenPosition(), {1, 2.4f, 3});
}

TEST_F(StackModuleTest, ClearingALinearStackDestroysOneUnitAFrameFromTheTop) {
  LinearStackModule& stack = Linear();
  const auto units = PushUnits(stack, 5);
  // These references turn false once their object is destroyed, which the raw pointers in units
  // can't show.
  std::vector<Engine::Ref<SceneObject>> held(units.begin(), units.end());
  stack.Clear();
  // The open place returns to the root at once, while four units still wait to be destroyed.
  ExpectNear(stack.GetOpenPosition(), {1, 2, 3});
  EXPECT_EQ(stack.resourcePreviews.size(), 4u) << "the top at once, then one each frame";
  // The first step takes units[3], so the two topmost are gone; two more steps take units[2] and
  // units[1], and a fourth takes units[0].
  harness.Step();
  EXPECT_FALSE(held[4]);
  EXPECT_FALSE(held[3]);
  EXPECT_TRUE(held[2]);
  harness.Step(2);
  EXPECT_FALSE(held[1]);
  EXPECT_TRUE(held[0]);
  harness.Step();
  EXPECT_FALSE(held[0]);
  EXPECT_TRUE(stack.resourcePreviews.empty());
}

TEST_F(StackModuleTest, ShowAndHideSwitchEveryUnit) {
  LinearStackModule& stack = Linear();
  const auto units = PushUnits(stack, 2);
  stack.Hide();
  EXPECT_FALSE(units[0]->ActiveSelf());
  EXPECT_FALSE(units[1]->ActiveSelf());
  stack.Show();
  EXPECT_TRUE(units[0]->ActiveSelf());
  EXPECT_TRUE(units[1]->ActiveSelf());
}

TEST_F(StackModuleTest, AMultiStackFillsItsColumnsInTurnOneRowAtATime) {
  auto& stack = At("Multi", {0, 0, 0}).AddComponent<MultiStackModule>();
  // Slot i is in column i % 3 and row i / 3. Unit 3 therefore starts the second row over A at y 1
  // + 0.2, and the open slot 4 is over B.
  stack.stackRoots = {At("A", {0, 1, 0}), At("B", {1, 1, 0}), At("C", {2, 1, 0})};
  const auto units = PushUnits(stack, 4);
  ExpectNear(units[0]->GetTransform().Position(), {0, 1, 0});
  ExpectNear(units[2]->GetTransform().Position(), {2, 1, 0});
  ExpectNear(units[3]->GetTransform().Position(), {0, 1.2f, 0});
  EXPECT_EQ(units[3]->Parent(), stack.stackRoots[0].Get());
  ExpectNear(stack.GetOpenPosition(), {1, 1.2f, 0});

  EXPECT_EQ(stack.Pop().Get(), units[3]);
  ExpectNear(stack.GetOpenPosition(), {0, 1.2f, 0});
}

TEST_F(StackModuleTest, PoppingFromTheMiddleOfAMultiStackClosesTheGap) {
  auto& stack = At("Multi", {0, 0, 0}).AddComponent<MultiStackModule>();
  stack.stackRoots = {At("A", {0, 0, 0}), At("B", {1, 0, 0}), At("C", {2, 0, 0})};
  const auto units = PushUnits(stack, 5);
  // Later units shift down one slot within the call itself, as no frame is stepped before the
  // checks. The last goes from slot 4, over B at (1, 0.2, 0), to slot 3 over A, so its parent has
  // to change along with its position.
  EXPECT_EQ(stack.Pop(1).Get(), units[1]);
  // Units 3 to 5 move into slots 2 to 4.
  ExpectNear(units[2]->GetTransform().Position(), {1, 0, 0});
  ExpectNear(units[3]->GetTransform().Position(), {2, 0, 0});
  ExpectNear(units[4]->GetTransform().Position(), {0, 0.2f, 0});
  EXPECT_EQ(units[4]->Parent(), stack.stackRoots[0].Get());
  ExpectNear(stack.GetOpenPosition(), {1, 0.2f, 0});
}

}  // namespace
