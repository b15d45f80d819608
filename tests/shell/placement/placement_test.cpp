// Camera-facing signs turn smoothly towards a target that is refreshed once a second; still objects of a curved
// world stand where the controller bends their starting place, tilted with it, whatever moves them later.
#include <gtest/gtest.h>

#include "engine/graphics/camera.h"
#include "modules/curved_world/curved_world_controller.h"
#include "shell/placement/look_at_camera.h"
#include "shell/placement/transform_static_position_curve.h"
#include "tests/support/harness.h"

namespace {

using Engine::Quaternion;
using Engine::Vector3;
using Project::Scripts::Project::Generic::LookAtCamera;
using Project::Scripts::Project::Generic::TransformStaticPositionCurve;

// Steps scenes frame by frame to check a sign that turns to the camera and a post that stands on a
// bent world. Rotations are compared through Angle, which gives the degrees between two
// quaternions as twice the arc cosine of their dot product. The absolute value is needed because q
// and -q are the same rotation, and the cap at 1 because rounding can push the product past it,
// where acos gives NaN.
float Angle(const Quaternion& a, const Quaternion& b) {
  return 2 * std::acos(std::min(std::abs(glm::dot(a, b)), 1.0f)) * Engine::Math::Rad2Deg;
}

// A sign ten units in front of a main camera that stays at the origin until a test moves it. The
// harness has to be declared first: members are initialised in order, and both references are made
// from it.
struct Signs {
  Testing::Harness harness;
  Engine::SceneObject& eye = harness.Object("camera");
  Engine::SceneObject& sign = harness.Object("sign");

  Signs() {
    eye.SetTag("MainCamera");
    eye.AddComponent<Engine::Camera>();
    sign.GetTransform().SetPosition({0, 0, 10});
  }
};

TEST(LookAtCamera, TheTargetFollowsAMovingCameraOnceASecondWhileTheTurnConvergesSmoothly) {
  Signs scene;
  auto& look = scene.sign.AddComponent<LookAtCamera>();
  scene.harness.Step();  // the first frame has no time behind it, and only takes the target
  // From (0, 0, 10) the camera at the origin lies towards -z, half a turn from the sign's starting
  // rotation.
  const Quaternion facing = Engine::Math::LookRotation({0, 0, -1});
  EXPECT_LT(Angle(look.TargetRotation(), facing), 0.1f);
  scene.harness.Step();
  const float firstStep = Angle(scene.sign.GetTransform().Rotation(), facing);
  EXPECT_GT(firstStep, 1) << "one frame turns only part of the way";
  EXPECT_LT(firstStep, 180);
  scene.harness.StepSeconds(0.5f);
  EXPECT_LT(Angle(scene.sign.GetTransform().Rotation(), facing), 0.1f);

  // About half a second has passed since the target was taken. The next two steps end near 0.8 s
  // and 1.1 s, before and after the refresh. From the sign the camera now lies towards +x.
  scene.eye.GetTransform().SetPosition({10, 0, 10});
  scene.harness.StepSeconds(0.3f);
  EXPECT_LT(Angle(look.TargetRotation(), facing), 0.1f) << "not refreshed before its second is up";
  scene.harness.StepSeconds(0.3f);
  const Quaternion sideways = Engine::Math::LookRotation({1, 0, 0});
  EXPECT_LT(Angle(look.TargetRotation(), sideways), 0.1f);
  scene.harness.StepSeconds(0.5f);
  EXPECT_LT(Angle(scene.sign.GetTransform().Rotation(), sideways), 0.1f);
}

TEST(LookAtCamera, WithTheCameraExactlyAtTheObjectTheTargetIsTheIdentity) {
  Signs scene;
  scene.sign.GetTransform().SetPosition({0, 0, 0});
  // With sign and camera in one place there is no direction to look in. The quarter turn at the
  // start makes the identity a visible change and not merely a leftover.
  scene.sign.GetTransform().SetRotation(Engine::Math::Euler({0, 90, 0}));
  auto& look = scene.sign.AddComponent<LookAtCamera>();
  look.rotationSpeed = 1000;  // the turn completes in one frame
  // Two frames are needed: the first only takes the target, the second turns to it.
  scene.harness.Step(2);
  EXPECT_LT(Angle(look.TargetRotation(), Engine::Math::Identity()), 0.1f);
  EXPECT_LT(Angle(scene.sign.GetTransform().Rotation(), Engine::Math::Identity()), 0.1f);
}

TEST(LookAtCamera, WithoutAMainCameraTheObjectKeepsItsRotationAndNothingIsThrown) {
  Testing::Harness harness;
  auto& sign = harness.Object("sign");
  sign.GetTransform().SetRotation(Engine::Math::Euler({0, 40, 0}));
  sign.AddComponent<LookAtCamera>();
  // Runs past the one-second refresh, so a missing camera is met later on as well as in the first
  // frame.
  harness.StepSeconds(1.5f);
  EXPECT_LT(Angle(sign.GetTransform().Rotation(), Engine::Math::Euler({0, 40, 0})), 0.1f);
  harness.ExpectNoErrors();
}

TEST(TransformStaticPositionCurve, AStillObjectStandsOnTheBentWorldAndSnapsBackWhenMoved) {
  Testing::Harness harness;
  auto& controller = harness.Object("curved world").AddComponent<CurvedWorld::CurvedWorldController>();
  controller.curvature = 10;
  controller.sideways = 5;
  auto& post = harness.Object("post");
  const Vector3 start(1, 0, 20);
  post.GetTransform().SetPosition(start);
  post.GetTransform().SetRotation(Engine::Math::Euler({0, 30, 0}));
  // Both axes are read before the component tilts the post, because the expected rotation is built
  // from the starting axes; read later, they would already contain the bend.
  const Vector3 forward = post.GetTransform().Forward();
  const Vector3 right = post.GetTransform().Right();
  auto& curve = post.AddComponent<TransformStaticPositionCurve>();
  curve.curvedWorldController = Engine::Ref<CurvedWorld::CurvedWorldController>(controller);
  harness.Step();

  const Vector3 bent = controller.BentPosition(start);
  // At z = 20 the post drops by 4 and moves sideways by 2, from x = 1 to 3. The shift is half the
  // drop, as sideways 5 is half of curvature 10.
  EXPECT_NEAR(bent.y, -4, 1e-4f);
  EXPECT_NEAR(bent.x, 3, 1e-4f);
  EXPECT_EQ(curve.originalPosition, start);
  // The first pass checks the bend, then moves and turns the post away; the second checks that one
  // step put it back. The place is worked out from the stored original position, so the bend
  // neither adds up over frames nor follows the move.
  for (int frame = 0; frame < 2; ++frame) {
    EXPECT_LT(glm::distance(post.GetTransform().Position(), bent), 1e-4f);
    EXPECT_LT(Angle(post.GetTransform().Rotation(), controller.BentRotation(start, forward, right)), 0.1f);
    EXPECT_GT(Angle(post.GetTransform().Rotation(), Engine::Math::Euler({0, 30, 0})), 5) << "tilted with the world";
    post.GetTransform().SetPosition({-7, 3, 2});
    post.GetTransform().SetRotation(Engine::Math::Identity());
    harness.Step();
  }
}

}  // namespace
