// The stacking storage shows each whole unit of a stackable resource on the player's back: gains push units,
// departures leave from the top of the stack, and an amount below 1 clears the stack.
#include "arcade_idle/player/player_storage_stack.h"

#include <gtest/gtest.h>

#include <cmath>

#include "arcade_idle/player/linear_stack_module.h"
#include "tests/arcade_idle/player/storage_fixture.h"

namespace StorageTesting {
namespace {

using ArcadeIdle::Player::LinearStackModule;
using ArcadeIdle::Player::PlayerStorageStack;

/// The stacking storage with its list of possible resources open to the test, as content would set it.
class OpenStackStorage final : public PlayerStorageStack {
 public:
  static void Describe(Engine::Type<OpenStackStorage>& type) { type.Base<PlayerStorageStack>(); }
  using PlayerStorageStack::possibleResources;
};

class StackStorageTest : public StorageTest {
 protected:
  // Builds the player with the layout on a child object, Back, and the storage on another child
  // beside it. With the player at (0, 0, -2), the stack's root is at (0, 1, -2.5) in the world.
  StackStorageTest() {
    Engine::SceneObject& player = level->CreateObject("Player");
    player.GetTransform().SetPosition({0, 0, -2});
    Engine::SceneObject& back = level->CreateObject("Back", &player);
    back.GetTransform().SetLocalPosition({0, 1, -0.5f});
    module = &back.AddComponent<LinearStackModule>();
    module->stackRoot = back;
    stacking = &MakeStorage<OpenStackStorage>(level->CreateObject("Storage", &player));
    stacking->stackables = {*wood, *ore};
    stacking->possibleResources = {*wood, *ore};
    // The base fixture's pointer is set to the same storage, so that its helpers work on the
    // stacking one.
    storage = stacking;
  }

  // Counts the units the layout displays. The storage's own records are in resourceDatas, and the
  // two differ when the layout is full.
  int Shown() const { return static_cast<int>(module->resourcePreviews.size()); }
  // World position of a slot, counted from 0 at the root and 0.2 apart, so Slot(Shown()) is the
  // first open one. The height is added along the world's y, which fits as nothing here is
  // rotated.
  Vector3 Slot(int index) const {
    return module->stackRoot->GetTransform().Position() + Vector3(0, 0.2f * static_cast<float>(index), 0);
  }

  LinearStackModule* module = nullptr;
  OpenStackStorage* stacking = nullptr;
};

TEST_F(StackStorageTest, TheStorageFindsTheLayoutBesideIt) { EXPECT_EQ(stacking->StackModule().Get(), module); }

TEST_F(StackStorageTest, GainsOfStackableUnitsArePushedAndEachDepartureLeavesFromTheTop) {
  Hold(*wood, 3);
  ASSERT_EQ(Shown(), 3);
  EXPECT_EQ(stacking->resourceDatas.size(), 3u);
  // The offset is relative to the storage, so its position is added before comparing. With slots 0
  // to 2 filled, the next unit belongs in slot 3, 0.6 above the root.
  const Vector3 offset = stacking->GetReceiveOffset();
  EXPECT_NEAR(glm::length(stacking->GetTransform().Position() + offset - Slot(3)), 0, 1e-5)
      << "incoming units land on top of the stack";
  TestSink& sink = Sink(*wood, 2);
  harness.Step();

  // The first unit leaves during this call, before any step. It must start where the top preview
  // stood, at index 2, and not at the storage's own position.
  sink.OnPlayerEnter(Player());
  EXPECT_EQ(Shown(), 2);
  ASSERT_EQ(Count("WoodUnit"), 1);
  for (Engine::SceneObject* root : level->RootObjects()) {
    if (root->Name() == "WoodUnit") {
      EXPECT_NEAR(glm::length(root->GetTransform().Position() - Slot(2)), 0, 1e-5);
    }
  }
  harness.StepSeconds(2);
  EXPECT_EQ(Shown(), 1);
  EXPECT_EQ(Held(*wood), 1);

  // Leaves 1 - 0.5 = 0.5. The records are expected empty at once, the previews only after the
  // steps below.
  Player().ReduceResourceBy(*wood, 0.5f);
  EXPECT_TRUE(stacking->resourceDatas.empty());
  harness.Step(2);
  EXPECT_EQ(Shown(), 0) << "below 1 the whole stack is cleared";
  harness.ExpectNoErrors();
}

TEST_F(StackStorageTest, OnlyStackableResourcesAndWholeGainsArePushed) {
  stacking->stackables = {*wood};
  Hold(*ore, 3);
  // A gain below 1 pushes nothing; without that limit, rounding up would show a unit for 0.5.
  Hold(*wood, 0.5f);
  EXPECT_EQ(Shown(), 0);
  Hold(*wood, 1.5f);
  EXPECT_EQ(Shown(), 2) << "a gain of 1.5 is pushed as 2";
}

TEST_F(StackStorageTest, AFullLayoutRecordsTheUnitsItCannotShow) {
  module->maxStack = 2;
  Hold(*wood, 3);
  EXPECT_EQ(Shown(), 2);
  EXPECT_EQ(stacking->resourceDatas.size(), 3u);
  // The pop takes a record but no preview, so two units stay on show.
  const Vector3 from = stacking->Pop(*wood);
  EXPECT_NEAR(glm::length(from - Slot(2)), 0, 1e-5) << "the third was never shown: it leaves from the open slot";
  EXPECT_EQ(Shown(), 2);
  EXPECT_EQ(stacking->Pop(*ore), stacking->GetTransform().Position()) << "none recorded";
}

TEST_F(StackStorageTest, ARestoredAmountIsPushedRoundedUpFromOneUnitOn) {
  struct Case {
    float amount;
    int shown;
  };
  // 2.5 is rounded up to 3 units, but 0.5 is not rounded up to 1, as amounts below 1 show nothing.
  const Case cases[] = {{2.5f, 3}, {0.5f, 0}};
  for (const auto& [amount, shown] : cases) {
    SCOPED_TRACE(amount);
    Engine::SceneObject& back = level->CreateObject("OtherBack");
    auto& layout = back.AddComponent<LinearStackModule>();
    layout.stackRoot = back;
    auto& restored = MakeStorage<OpenStackStorage>(level->CreateObject("Restored", &back));
    restored.stackables = {*ore};
    restored.possibleResources = {*wood, *ore};
    // Both lists must be filled before this call, as the restored units are pushed during it: the
    // previews are counted without a step. The 2 selects ore, which the amount check confirms.
    restored.SetEntity({{2, amount}});
    EXPECT_EQ(static_cast<int>(layout.resourcePreviews.size()), shown);
    EXPECT_FLOAT_EQ(restored.Resources().Amount(*ore), amount);
  }
}

}  // namespace
}  // namespace StorageTesting
