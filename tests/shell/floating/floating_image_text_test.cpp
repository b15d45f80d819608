// A floating label shows its text and icon at a point, rises 2 units in its parent's space while it fades out over
// the second half of its life, faces the main camera every frame, and goes back to its pool when it has ended.
#include <gtest/gtest.h>

#include <memory>

#include "engine/graphics/texture.h"
#include "engine/ui/ui_system.h"
#include "tests/shell/floating/floating_fixture.h"

namespace FloatingTesting {
namespace {

constexpr float frame = 1.0f / 60;

// Compares each axis by itself, so a failure names the axis that is off.
void ExpectNear(const Engine::Vector3& actual, const Engine::Vector3& expected, float tolerance = 1e-4f) {
  EXPECT_NEAR(actual.x, expected.x, tolerance);
  EXPECT_NEAR(actual.y, expected.y, tolerance);
  EXPECT_NEAR(actual.z, expected.z, tolerance);
}

TEST_F(FloatingTest, ALabelRisesFadesOverTheSecondHalfOfItsLifeAndReturnsToItsPool) {
  Spawner().Spawn({1, 2, 3}, "+5", nullptr);

  ASSERT_EQ(Labels().size(), 1u);
  FloatingImageText& label = *Labels()[0];
  const Engine::CanvasGroup& group = *label.targetCanvas;
  EXPECT_TRUE(label.GetSceneObject().ActiveInHierarchy());
  EXPECT_EQ(label.targetTextMesh->text, "+5");
  EXPECT_FALSE(label.targetImage->GetSceneObject().ActiveSelf()) << "no sprite, no icon";
  EXPECT_EQ(label.GetTransform().Position(), Engine::Vector3(1, 2, 3));

  // Stops one frame short of the half, the last moment at which the label must still be fully
  // opaque. A steady rise would have reached only about 2.97 by now; the eased one is past 3.4.
  harness.StepSeconds(0.5f - frame);
  EXPECT_EQ(group.alpha, 1) << "opaque for the first half";
  EXPECT_GT(label.GetTransform().Position().y, 3.4f) << "rising, fast at first";

  harness.StepSeconds(0.25f + frame);  // three quarters of its life, with the default ease
  // Both values follow an ease out, 1 - (1 - t)^2. The fade is halfway through its half second, so
  // it has done 0.75 and leaves 0.25. The rise is at t = 0.75 and has done 0.9375 of its 2 units:
  // 2 + 1.875 = 3.875.
  EXPECT_NEAR(group.alpha, 0.25f, 0.04f);
  EXPECT_NEAR(label.GetTransform().Position().y, 3.875f, 0.02f);
  EXPECT_EQ(Pool().IdleCount(), 0u);

  // Two frames beyond the end leave room for the rounding of steps and for the return to the pool.
  harness.StepSeconds(0.25f + 2 * frame);
  EXPECT_FALSE(label.GetSceneObject().ActiveSelf());
  EXPECT_EQ(group.alpha, 0);
  ExpectNear(label.GetTransform().Position(), {1, 4, 3});
  EXPECT_EQ(Pool().IdleCount(), 1u);
  harness.ExpectNoErrors();
}

TEST_F(FloatingTest, AFinishedLabelIsReusedAndOneSpawnedWhileAllFloatIsNew) {
  auto icon = std::make_unique<Engine::Texture>(1, 1, std::vector<std::uint8_t>{255, 200, 0, 255});
  Spawner().Spawn({0, 0, 0}, "+1", nullptr);
  // Longer than the label's life of one second, so it is idle again before the next spawn.
  harness.StepSeconds(1.1f);

  Spawner().Spawn({0, 1, 0}, "+2", Ref<Engine::Texture>(*icon));
  ASSERT_EQ(Labels().size(), 1u) << "the finished label came back";
  FloatingImageText& reused = *Labels()[0];
  EXPECT_TRUE(reused.GetSceneObject().ActiveSelf());
  EXPECT_EQ(reused.targetCanvas->alpha, 1);
  EXPECT_EQ(reused.targetTextMesh->text, "+2");
  EXPECT_TRUE(reused.targetImage->GetSceneObject().ActiveSelf()) << "a sprite shows the icon again";
  EXPECT_EQ(reused.targetImage->sprite, icon.get());

  // The reused label is still floating, so the pool has nothing idle and must make a second.
  // Labels are listed in the order they were made, which puts the new one at index 1. Hiding its
  // icon must not touch the icon of the first.
  Spawner().Spawn({0, 2, 0}, "+3", nullptr);
  ASSERT_EQ(Labels().size(), 2u);
  EXPECT_FALSE(Labels()[1]->targetImage->GetSceneObject().ActiveSelf());
  EXPECT_TRUE(reused.targetImage->GetSceneObject().ActiveSelf());
}

TEST_F(FloatingTest, TheRiseIsInTheLabelsParentSpace) {
  // The parent is turned and scaled so that a rise in world space, which would be 2 units straight
  // up, cannot be taken for one in the parent's space.
  Engine::SceneObject& turned = Level().CreateObject("Turned");
  turned.GetTransform().SetRotation(Engine::Math::Euler({0, 0, 90}));
  turned.GetTransform().SetLocalScale({3, 3, 3});
  // Taken from the pool directly, because the parent has to be set before the label is told where
  // to start.
  FloatingImageText& label = Pool().Spawn();
  label.GetSceneObject().SetParent(&turned);
  int ended = 0;

  label.Initialization(
      {1, 1, 0}, 1, [&ended] { ++ended; }, "+4", nullptr);
  // Read before any frame has passed, so it is the local position that belongs to the world point
  // (1, 1, 0), with no rise in it yet.
  const Engine::Vector3 start = label.GetTransform().LocalPosition();
  harness.StepSeconds(1.1f);

  // The end is reported once, although the frames go on past it.
  EXPECT_EQ(ended, 1);
  ExpectNear(label.GetTransform().LocalPosition(), start + Engine::Vector3(0, 2, 0));
  const Engine::Vector3 risen = label.GetTransform().Position() - Engine::Vector3(1, 1, 0);
  // Subtracting the parent's position removes its translation and leaves the local rise turned and
  // scaled: 2 units become 6.
  ExpectNear(risen, turned.GetTransform().TransformPoint({0, 2, 0}) - turned.GetTransform().Position());
  EXPECT_NEAR(Engine::Math::Magnitude(risen), 6, 1e-4f) << "2 units of a parent scaled by 3";
}

TEST_F(FloatingTest, ALabelFacesTheCameraEveryFrameAsTheCameraMovesAndTurns) {
  Spawner().Spawn({2, 0, 0}, "+1", nullptr);
  FloatingImageText& label = *Labels()[0];
  Engine::Transform& billboard = label.billboard->GetTransform();
  Engine::Transform& movingPart = label.movingPart->GetTransform();
  Engine::Transform& eye = Camera().GetTransform();
  // The tilt is given on purpose: the check after the first frame shows that the moving part is
  // brought back upright with its label.
  movingPart.SetLocalRotation(Engine::Math::Euler({0, 0, 45}));
  // Hides the constant of the same name within this test.
  auto frame = [&] {
    harness.Step();
    App().Service<Engine::UiSystem>().UpdateLayout();  // as every frame drawn does
  };

  frame();
  ExpectNear(movingPart.Up(), label.GetTransform().Up());
  ExpectNear(billboard.Forward(), eye.Forward());
  ExpectNear(billboard.Up(), eye.Up());

  // The camera both moves and rolls. The label is expected to take over the camera's own forward
  // and up directions, not to point at its position, so the roll has to show in the up check.
  eye.SetPosition({-3, 6, -8});
  eye.SetRotation(Engine::Math::Euler({20, 35, 10}));
  frame();
  ExpectNear(billboard.Forward(), eye.Forward());
  ExpectNear(billboard.Up(), eye.Up());
  ExpectNear(billboard.Position(), label.GetTransform().Position());  // its parts rise with the label
}

}  // namespace
}  // namespace FloatingTesting
