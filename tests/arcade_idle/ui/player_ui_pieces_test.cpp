// The player's small UI pieces on real frames and tweens: the callout fades in, waits and fades out; the
// interaction indicator runs its fill, restarts it when shown again and hides when full; the item holder goes back
// to its resting parent, at its resting pose or at the world origin.
#include <gtest/gtest.h>

#include <vector>

#include "arcade_idle/register_types.h"
#include "arcade_idle/ui/callout_ui.h"
#include "arcade_idle/ui/interaction_ui.h"
#include "arcade_idle/ui/item_holder_base.h"
#include "engine/graphics/texture.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/register_types.h"
#include "engine/ui/ui_image.h"
#include "tests/support/harness.h"

namespace {

using ArcadeIdle::Player::CalloutUI;
using ArcadeIdle::Player::InteractionUI;
using ArcadeIdle::Player::ItemHolderBase;
using Engine::Vector3;
namespace Math = Engine::Math;

// Checks three independent UI components by calling their methods on real objects and, for the
// timed ones, stepping frames to let the tweens run. The base fixture only registers types; the
// callout and indicator tests build their own objects, while the derived fixture adds an item
// under a resting parent and a second parent to move it to. References are assigned before the
// first step, so the components have them from the first frame on. The holder tests compare poses
// right after each call, without further frames.
class PiecesTest : public ::testing::Test {
 protected:
  PiecesTest() {
    Engine::RegisterUiTypes(harness.App().Types());
    ArcadeIdle::RegisterTypes(harness.App().Types());
  }

  Testing::Harness harness;
};

TEST_F(PiecesTest, TheCalloutFadesInWaitsAndFadesOut) {
  Engine::SceneObject& object = harness.Object("Callout");
  auto& group = object.AddComponent<Engine::CanvasGroup>();
  auto& callout = object.AddComponent<CalloutUI>();
  callout.calloutCanvasGroup = group;
  harness.Step();

  callout.DoCallout(2);
  // The call itself leaves the group invisible; the fade needs frames to advance.
  EXPECT_EQ(group.alpha, 0);
  harness.StepSeconds(0.1f);
  EXPECT_EQ(group.alpha, 1);
  // 0.1 and 1.85 make 1.95 seconds, just inside the 2 asked for, so the callout must still be
  // fully visible.
  harness.StepSeconds(1.85f);
  EXPECT_EQ(group.alpha, 1) << "at 1.95 seconds";
  // At 2.3 seconds the fade-out is under way, and by 2.65 it is complete. Checking strictly
  // between 0 and 1 tells a fade from a sudden switch.
  harness.StepSeconds(0.35f);
  EXPECT_GT(group.alpha, 0) << "at 2.3 seconds";
  EXPECT_LT(group.alpha, 1);
  harness.StepSeconds(0.35f);
  EXPECT_EQ(group.alpha, 0) << "at 2.65 seconds";
  harness.ExpectNoErrors();
}

TEST_F(PiecesTest, TheIndicatorRestartsItsFillWhenShownAgainAndHidesWhenFull) {
  Engine::SceneObject& object = harness.Object("Interaction");
  // The component sits on the outer object and toggles this child, so hiding the indicator does
  // not deactivate the component's own object.
  Engine::SceneObject& shown = harness.Object("Shown", &object);
  auto& interaction = object.AddComponent<InteractionUI>();
  interaction.parent = shown;
  interaction.iconImg = &harness.Object("Icon", &shown).AddComponent<Engine::UiImage>();
  interaction.fillImg = &harness.Object("Fill", &shown).AddComponent<Engine::UiImage>();
  // The sprite checks compare addresses, so two separate textures are enough to tell the icons
  // apart.
  Engine::Texture standard(1, 1, std::vector<std::uint8_t>{255, 255, 255, 255});
  Engine::Texture chop(1, 1, std::vector<std::uint8_t>{0, 0, 0, 255});
  interaction.defaultInteraction = &standard;
  harness.Step();
  EXPECT_FALSE(shown.ActiveSelf());

  // No texture is passed here, so the icon falls back to defaultInteraction.
  interaction.ShowInteraction(1, true);
  EXPECT_TRUE(shown.ActiveSelf());
  EXPECT_EQ(interaction.iconImg->sprite, &standard);
  harness.StepSeconds(0.5f);
  EXPECT_GT(interaction.fillImg->fillAmount, 0);
  EXPECT_LT(interaction.fillImg->fillAmount, 1);

  // Comes 0.5 seconds into a fill of 1 second. If the old fill went on, it would hide the
  // indicator 0.5 seconds from here, before the check at 0.7. The new one ends at 1 second,
  // between the checks at 0.7 and 1.1.
  interaction.ShowInteraction(1, chop);
  EXPECT_EQ(interaction.fillImg->fillAmount, 0);
  EXPECT_EQ(interaction.iconImg->sprite, &chop);
  harness.StepSeconds(0.7f);
  EXPECT_TRUE(shown.ActiveSelf()) << "the first fill would have ended by now";
  harness.StepSeconds(0.4f);
  EXPECT_FALSE(shown.ActiveSelf());
  EXPECT_EQ(interaction.fillImg->fillAmount, 1);
  harness.ExpectNoErrors();
}

/// An item resting under a turned and moved parent, and a hand elsewhere that takes it.
class ItemHolderTest : public PiecesTest {
 protected:
  // The resting parent is moved and turned, and the hand is scaled, so that local and world values
  // differ and mixing them up fails a test.
  ItemHolderTest() {
    rest.GetTransform().SetPosition({5, 0, 0});
    rest.GetTransform().SetRotation(Math::AngleAxis(90, {0, 1, 0}));
    hand.GetTransform().SetPosition({0, 0, 10});
    hand.GetTransform().SetLocalScale({2, 2, 2});
    Engine::SceneObject& item = harness.Object("Item", &rest);
    item.GetTransform().SetLocalPosition({0, 1, 0});
    item.GetTransform().SetLocalRotation(Math::AngleAxis(30, {1, 0, 0}));
    item.GetTransform().SetLocalScale({0.5f, 0.5f, 0.5f});
    // Added last, when the parent and the local pose that the holder has to restore are already in
    // place.
    holder = &item.AddComponent<ItemHolderBase>();
    harness.Step();
  }
  Engine::Transform& Item() const { return holder->GetTransform(); }

  // These initialisers use the harness of the base fixture, which is constructed before them, so
  // both objects are ready for the constructor's body.
  Engine::SceneObject& rest = harness.Object("Rest");
  Engine::SceneObject& hand = harness.Object("Hand");
  ItemHolderBase* holder = nullptr;
};

TEST_F(ItemHolderTest, TheItemMovesToAParentKeepingItsWorldPoseAndComesBackToItsRestingPose) {
  const Vector3 world = Item().Position();
  holder->SetParent(&hand);
  EXPECT_EQ(holder->GetSceneObject().Parent(), &hand);
  EXPECT_LT(Math::Distance(Item().Position(), world), 1e-5f);
  // Moves the item while it is in the hand, so coming back cannot succeed by merely keeping the
  // world pose.
  Item().SetLocalPosition({3, 3, 3});

  holder->SetDefaultParent();
  EXPECT_EQ(holder->GetSceneObject().Parent(), &rest);
  EXPECT_LT(Math::Distance(Item().LocalPosition(), Vector3(0, 1, 0)), 1e-5f);
  EXPECT_LT(Math::Angle(Item().LocalRotation(), Math::AngleAxis(30, {1, 0, 0})), 0.01f);
  EXPECT_LT(Math::Distance(Item().LocalScale(), Vector3(0.5f)), 1e-5f);
}

TEST_F(ItemHolderTest, WithResetTransformTheItemComesBackToTheWorldOriginUnturned) {
  holder->useResetTransform = true;
  holder->SetParent(&hand);
  holder->SetDefaultParent();
  EXPECT_EQ(holder->GetSceneObject().Parent(), &rest);
  // A world position: the parent rests at (5, 0, 0), so the item's local position has to make up
  // for that offset.
  EXPECT_LT(Math::Magnitude(Item().Position()), 1e-5f);
  EXPECT_LT(Math::Angle(Item().Rotation(), Math::Identity()), 0.01f);
  // The reset covers position and rotation only; the scale stays at 0.5 and does not become 1.
  EXPECT_LT(Math::Distance(Item().LocalScale(), Vector3(0.5f)), 1e-4f) << "the scale it had";
}

}  // namespace
