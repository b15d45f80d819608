// The camera brain takes the live virtual camera, chosen by priority, and blends to a new one over time; virtual
// cameras follow and look with damping; extensions' adjustments and shakes land on the real camera.
#include <gtest/gtest.h>

#include "engine/scene/application.h"
#include "modules/camera_rig/camera_brain.h"
#include "modules/camera_rig/camera_extension.h"
#include "modules/camera_rig/camera_impulses.h"
#include "modules/camera_rig/register_types.h"
#include "modules/camera_rig/virtual_camera.h"
#include "tests/support/harness.h"

namespace {

using CameraRig::BlendStyle;
using CameraRig::CameraBrain;
using CameraRig::VirtualCamera;
using Engine::Vector3;

/// Pins the height after the body stage, and nudges the final position forward, as a correction.
class HeightLock final : public CameraRig::CameraExtension {
 public:
  static void Describe(Engine::Type<HeightLock>&) {}
  void PostStage(VirtualCamera&, CameraRig::PipelineStage stage, CameraRig::CameraState& state, float) override {
    // Sets the height outright, so whatever following gave for y is replaced.
    if (stage == CameraRig::PipelineStage::Body) state.position.y = 10;
    // Added to the correction, not the position, so it shifts what is seen without becoming part
    // of the camera's own place.
    if (stage == CameraRig::PipelineStage::Finalize) state.positionCorrection.z += 1;
  }
};

// One brain on the real camera, with virtual cameras added by each test. The expectations are read
// from the brain's transform, since that is where blends, corrections and shakes come together.
class CameraRigTest : public ::testing::Test {
 protected:
  CameraRigTest() {
    CameraRig::RegisterCameraRigTypes(h.App().Types());
    brain = &h.Object("camera").AddComponent<CameraBrain>();
    // A linear blend of one second makes the elapsed time the fraction of the way, which the tests
    // count on. Those that need exact positions switch to a cut.
    brain->defaultBlend = {BlendStyle::Linear, 1};
  }

  // With nothing to follow, a virtual camera stays where it is put, so `at` is also the position
  // expected once it is live.
  VirtualCamera& Camera(const char* name, Vector3 at, int priority) {
    Engine::SceneObject& object = h.Object(name);
    object.GetTransform().SetPosition(at);
    auto& camera = object.AddComponent<VirtualCamera>();
    camera.priority = priority;
    return camera;
  }
  Vector3 Seen() const { return brain->GetTransform().Position(); }

  Testing::Harness h;
  CameraBrain* brain = nullptr;
};

TEST_F(CameraRigTest, SwitchesToAHigherPriorityCameraWithABlend) {
  VirtualCamera& wide = Camera("wide", Vector3(0, 0, 0), 10);
  h.Step();
  EXPECT_EQ(brain->LiveCamera(), &wide);
  EXPECT_FALSE(brain->IsBlending()) << "the first live camera is taken at once";

  VirtualCamera& close = Camera("close", Vector3(10, 0, 0), 20);
  h.StepSeconds(0.5f);
  EXPECT_EQ(brain->LiveCamera(), &close);
  EXPECT_TRUE(brain->IsBlending());
  // Half of the one-second blend from x 0 to x 10.
  EXPECT_NEAR(Seen().x, 5, 1e-3f);
  h.StepSeconds(0.5f);
  EXPECT_FALSE(brain->IsBlending());
  EXPECT_NEAR(Seen().x, 10, 1e-4f);

  // Falls below the other camera's 10, so the live one changes back with a blend: a quarter of the
  // way from 10 to 0 is 7.5.
  close.priority = 0;
  h.StepSeconds(0.25f);
  EXPECT_EQ(brain->LiveCamera(), &wide);
  EXPECT_NEAR(Seen().x, 7.5f, 1e-3f);
}

TEST_F(CameraRigTest, OfEqualPrioritiesTheCameraEnabledLastIsLive) {
  brain->defaultBlend = {BlendStyle::Cut, 0};
  VirtualCamera& first = Camera("first", Vector3(1, 0, 0), 10);
  VirtualCamera& second = Camera("second", Vector3(2, 0, 0), 10);
  h.Step();
  EXPECT_EQ(brain->LiveCamera(), &second);
  // Switching it off and on makes it the latest to be enabled, which settles the tie in its
  // favour.
  first.SetEnabled(false);
  first.SetEnabled(true);
  h.Step();
  EXPECT_EQ(brain->LiveCamera(), &first);
  EXPECT_EQ(Seen().x, 1);
  // Priority comes before recency: 11 beats 10 although the other camera was enabled later.
  second.priority = 11;
  h.Step();
  EXPECT_EQ(brain->LiveCamera(), &second);
}

TEST_F(CameraRigTest, FollowsAndLooksWithDampingPerAxis) {
  Engine::SceneObject& target = h.Object("target");
  VirtualCamera& follower = Camera("follower", Vector3(0), 10);
  follower.follow = &target;
  follower.followOffset = Vector3(0, 0, -10);
  // The damping is per axis, in seconds after which about a hundredth of the distance is left. Of
  // 10 units, 1 is left after half a second and 0.1 after a whole one.
  follower.followDamping = Vector3(1, 0, 1);
  h.Step();
  EXPECT_EQ(Seen(), Vector3(0, 0, -10)) << "the first update goes straight to the target";

  target.GetTransform().SetPosition(Vector3(10, 4, 0));
  h.StepSeconds(0.5f);
  EXPECT_NEAR(Seen().x, 9, 1e-3f) << "half the damping time leaves a tenth of the way";
  EXPECT_EQ(Seen().y, 4) << "no damping on y";
  h.StepSeconds(0.5f);
  EXPECT_NEAR(Seen().x, 9.9f, 1e-3f);

  Engine::SceneObject& watched = h.Object("watched");
  watched.GetTransform().SetPosition(Vector3(0, 0, 10));
  VirtualCamera& watcher = Camera("watcher", Vector3(0), 20);
  watcher.lookAt = &watched;
  watcher.lookAtDamping = 0.5f;
  // Without the cut, the blend from the follower would mix into the angle measured below.
  brain->defaultBlend = {BlendStyle::Cut, 0};
  // The first update aims straight at the target, so the 45 degree turn starts from a settled
  // view.
  h.Step();
  watched.GetTransform().SetPosition(Vector3(10, 0, 10));
  // Half of the 0.5 second damping, so a tenth of the turn remains: 4.5 degrees.
  h.StepSeconds(0.25f);
  const float left = Engine::Math::Angle(brain->GetTransform().Forward(), Vector3(1, 0, 1));
  EXPECT_NEAR(left, 4.5f, 0.05f) << "a tenth of the 45 degree turn is left";
}

TEST_F(CameraRigTest, AnExtensionsAdjustmentLandsOnTheCamera) {
  Engine::SceneObject& target = h.Object("target");
  VirtualCamera& follower = Camera("follower", Vector3(0), 10);
  follower.follow = &target;
  follower.followDamping = Vector3(0);
  HeightLock& lock = follower.GetSceneObject().AddComponent<HeightLock>();
  h.Step();
  // Following gives z -10 and the correction adds 1, while the height comes from the body stage.
  EXPECT_EQ(Seen(), Vector3(0, 10, -9));
  // If the correction were stored here, it would add up frame after frame.
  EXPECT_EQ(follower.GetTransform().Position(), Vector3(0, 10, -10)) << "corrections are not kept by the camera";

  lock.SetEnabled(false);
  // The height is worked out anew from the target, so the pinned 10 doesn't linger.
  h.Step();
  EXPECT_EQ(Seen(), Vector3(0, 0, -10));
}

TEST_F(CameraRigTest, AShakeMovesTheLiveCameraAndSettlesWhereItWas) {
  Camera("still", Vector3(0, 0, -10), 10);
  h.Step();
  h.App().Service<CameraRig::Impulses>().Add(CameraRig::Shake{Vector3(0.5f), Vector3(2), 15, 0.3f});
  float farthest = 0;
  for (int frame = 0; frame < 10; ++frame) {
    h.Step();
    // The largest distance is kept because a shake can pass close to its rest point in any single
    // frame.
    farthest = std::max(farthest, Engine::Math::Distance(Seen(), Vector3(0, 0, -10)));
  }
  EXPECT_GT(farthest, 0.1f);
  // At most 0.5 on each of three axes, so the offset can't be longer than 0.5 * sqrt(3), about
  // 0.87.
  EXPECT_LE(farthest, 0.5f * std::sqrt(3.0f));
  // Together with the ten frames this makes about 0.37 seconds, past the shake's 0.3. Position and
  // rotation are then compared exactly, so no remainder may stay.
  h.StepSeconds(0.2f);
  EXPECT_EQ(Seen(), Vector3(0, 0, -10));
  EXPECT_EQ(brain->GetTransform().Rotation(), Engine::Math::Identity());
}

}  // namespace
