// Growable plants: each hit lowers the growth, pays one unit into the player's storage, shows the units it was
// worth and fires the hit signal; the visual follows the growth, a hit within half a second of the last is ignored,
// and a revivable plant grows back by itself.
#include "arcade_idle/resource/resource_growable.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "arcade_idle/resource/resource_revivable.h"
#include "engine/scene/transform.h"
#include "tests/arcade_idle/resource/growable_fixture.h"

namespace GrowableTesting {
namespace {

using ArcadeIdle::Resource::ResourceRevivable;
using Texts = std::vector<std::string>;

TEST_F(GrowableTest, FourHitsCompleteAPlantOfFourUnitsAndPayFour) {
  ResourceGrowable& plant = Plant();
  int completions = 0;
  plant.OnResourceComplete.Add(plant.GetSceneObject(), [&](ResourceGrowable&) { ++completions; });
  // The plant starts in this frame, so its growth and visual are read after it.
  harness.Step();
  EXPECT_EQ(plant.GetGrowth(), 1);
  EXPECT_EQ(Visual(plant), "tree");

  struct Step {
    float growth;
    const char* visual;
  };
  // Each hit takes 1 of 4 units, a growth step of 0.25. The visual changes less often: the tree
  // covers 1 and 0.75, the bush 0.5, and the sprout both 0.25 and 0.
  const Step steps[] = {{0.75f, "tree"}, {0.5f, "bush"}, {0.25f, "sprout"}, {0, "sprout"}};
  for (const auto& [growth, visual] : steps) {
    plant.Interact(1);
    EXPECT_EQ(plant.GetGrowth(), growth);
    // Completion is reported inside Interact, before any frame passes, and in this loop just for
    // the hit that reaches 0.
    EXPECT_EQ(completions, growth == 0 ? 1 : 0) << "at growth " << growth;
    // Half a second lets the visual change and also ends the pause between hits; with a shorter
    // wait the next Interact would be ignored.
    harness.StepSeconds(0.5f);
    EXPECT_EQ(Visual(plant), visual) << "at growth " << growth;
  }
  EXPECT_FALSE(plant.HasRemaining());
  EXPECT_EQ(Labels(), (Texts{"1", "1", "1", "1"}));
  ASSERT_EQ(hits.size(), 4u);
  EXPECT_EQ(hits[0].Resource.Get(), &plant);
  EXPECT_EQ(hits[0].UnitsGained, 1);
  // Units fly to the player, who stands 4 away, at 20 units a second, so about 0.2 s passes before
  // the last one counts as held.
  harness.StepSeconds(1);
  EXPECT_EQ(Held(), 4);

  // A spent plant still takes hits: each completes it again and pays a unit.
  plant.Interact(1);
  harness.StepSeconds(1);
  EXPECT_EQ(completions, 2);
  EXPECT_EQ(Held(), 5);
}

TEST_F(GrowableTest, AHitWithinHalfASecondOfTheLastDoesNothing) {
  ResourceGrowable& plant = Plant();
  harness.Step();
  plant.Interact(1);
  // 0.4 s is inside the half second, so the next hit must leave growth, signal, label and payment
  // as the first hit set them.
  harness.StepSeconds(0.4f);
  plant.Interact(1);
  harness.StepSeconds(1);
  EXPECT_EQ(plant.GetGrowth(), 0.75f);
  EXPECT_EQ(hits.size(), 1u);
  EXPECT_EQ(Labels().size(), 1u);
  EXPECT_EQ(Held(), 1);

  plant.Interact(1);
  EXPECT_EQ(plant.GetGrowth(), 0.5f);
  EXPECT_EQ(hits.size(), 2u);
}

TEST_F(GrowableTest, TheTextShowsTheUnitsTheHitWasWorthWhileOneUnitIsPaid) {
  // Set on the shared plant data before the plant is made. One hit then takes 3 of 4 units and
  // leaves a growth of 0.25.
  wood->unitReductionPerHit = 3;
  ResourceGrowable& plant = Plant();
  harness.Step();
  plant.Interact(1);
  harness.StepSeconds(1);
  EXPECT_EQ(plant.GetGrowth(), 0.25f);
  EXPECT_EQ(Labels(), Texts{"3"});
  ASSERT_EQ(hits.size(), 1u);
  EXPECT_EQ(hits[0].UnitsGained, 3);
  EXPECT_EQ(Held(), 1);
}

TEST_F(GrowableTest, AHitShakesThePlantUnlessItLeavesAFifthOrLess) {
  wood->unitsPerResource = 8;
  struct Case {
    float force;
    bool shakes;
  };
  const Vector3 home{2, 0, 0};
  // Force multiplies the units taken. Of 8 units, force 1 leaves 7/8 and force 6 leaves 2/8 =
  // 0.25, both above a fifth; force 7 leaves 1/8 = 0.125, so that plant stays still.
  for (const auto& [force, shakes] : {Case{1, true}, Case{6, true}, Case{7, false}}) {
    ResourceGrowable& plant = Plant("plant", home);
    harness.Step();
    plant.Interact(force);
    harness.Step(3);
    const bool moved = glm::length(plant.GetTransform().Position() - home) > 1e-4f;
    EXPECT_EQ(moved, shakes) << "force " << force;
    harness.StepSeconds(0.3f);
    // The comparison is exact: the shake has to end on the starting position itself, not close to
    // it.
    EXPECT_EQ(plant.GetTransform().Position(), home) << "force " << force;
    App().Destroy(plant.GetSceneObject());
  }
}

TEST_F(GrowableTest, ARevivablePlantIsFullAgainTwoSecondsAfterCompletionRisingFromBelow) {
  auto& plant = Plant<ResourceRevivable>("revivable");
  harness.Step();
  // Force 4 takes all four units in one hit, so the plant completes at once and the two seconds
  // run from here.
  plant.Interact(4);
  ASSERT_FALSE(plant.HasRemaining());
  // 1.95 s and then 0.1 s more put one check on each side of the two seconds.
  harness.StepSeconds(1.95f);
  EXPECT_FALSE(plant.HasRemaining());
  EXPECT_EQ(Visual(plant), "sprout");

  harness.StepSeconds(0.1f);
  EXPECT_EQ(plant.GetGrowth(), 1);
  ASSERT_EQ(Visual(plant), "tree");
  // Looks the child up on each call and passes over visuals being destroyed, since a replaced one
  // may still be among the children.
  const auto visualHeight = [&] {
    for (Engine::SceneObject* child : plant.GetSceneObject().Children()) {
      if (!child->IsDestroying()) return child->GetTransform().LocalPosition().y;
    }
    return 0.0f;
  };
  EXPECT_LT(visualHeight(), -0.5f);
  harness.StepSeconds(0.5f);
  EXPECT_FLOAT_EQ(visualHeight(), 0);
}

}  // namespace
}  // namespace GrowableTesting
