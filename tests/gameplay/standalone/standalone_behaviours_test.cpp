// The level's small standalone behaviours: the looks of a plant by growth, the obstacle pusher, the delayed path
// signal, the simple faller, the followers, the bouncing element and the camera's far switch, each in a real
// Application.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "arcade_idle/trigger/trigger_base.h"
#include "engine/animation/animator.h"
#include "engine/animation/register_types.h"
#include "engine/physics/register_types.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/shape_colliders.h"
#include "engine/scene/application.h"
#include "engine/scene/scene_object.h"
#include "gameplay/brisquet/follow_bone.h"
#include "gameplay/corvane/camera_controller.h"
#include "gameplay/corvane/resource_data.h"
#include "gameplay/corvane/resource_visual_data.h"
#include "gameplay/pellowin/follower.h"
#include "gameplay/pellowin/force_effector.h"
#include "gameplay/pellowin/global_signals.h"
#include "gameplay/pellowin/trigger_satisfy_path_update.h"
#include "gameplay/player/character_controller.h"
#include "gameplay/tandrel/bounce_animation.h"
#include "modules/injection/container.h"
#include "modules/injection/injector.h"
#include "modules/injection/signal_bus.h"
#include "runner/input/swerve_input.h"
#include "tests/support/harness.h"

namespace {

using Engine::Vector3;

/// A trigger that tests satisfy by hand.
class HandTrigger final : public ArcadeIdle::Trigger::TriggerBase {
 public:
  // Passes on to the base's own TriggerSatisfied, so whatever listens to the trigger is reached as
  // it would be by a real one.
  void Satisfy() { TriggerSatisfied(); }
};

// Supplies a fresh application with physics types registered and a signal bus in the project
// container. Signals are declared by the test that needs them, and so are further bindings or
// animation types.
class StandaloneBehaviours : public ::testing::Test {
 protected:
  StandaloneBehaviours() {
    Engine::RegisterPhysicsTypes(harness.App().Types());
    bus = &harness.App().Service<Injection::Injector>().ProjectContainer().InstallSignalBus();
  }
  Testing::Harness harness;
  Injection::SignalBus* bus;
};

TEST(CorvaneResourceVisualData, AGrowthFractionPicksALookClampedToTheList) {
  Corvane::Resource::ResourceVisualData data;
  // An empty list must be caught before an index is formed, as there is no last look to clamp to.
  EXPECT_FALSE(data.GetVisual(0.5f)) << "no looks, none";
  std::vector<std::unique_ptr<Engine::Template>> looks;
  for (int i = 0; i < 4; ++i) {
    // Each template is allocated separately, so its address stays the same while the vector grows
    // and the references stored in data remain good.
    looks.push_back(std::make_unique<Engine::Template>());
    data.resourceVisuals.emplace_back(*looks.back());
  }
  struct Case {
    float value;
    int index;
  };
  // The index is the fraction times the count, cut down to a whole number and held within 0 to 3:
  // 0.5 gives 2, 0.24 gives 0.96 and so 0, and 1 gives 4 and so 3. NaN must give the first look.
  // 1e30 is far beyond an int, and converting such a float directly is undefined in C++, so the
  // limit has to apply before the conversion.
  for (const Case& c : {Case{0.5f, 2}, Case{1, 3}, Case{7, 3}, Case{-1, 0}, Case{0, 0}, Case{0.24f, 0},
                        Case{std::nanf(""), 0}, Case{1e30f, 3}}) {
    EXPECT_EQ(data.GetVisual(c.value), data.resourceVisuals[c.index]) << c.value;
  }
}

TEST(CorvaneResourceData, AVariationPicksItsSetOfLooksAndNoSetsGiveNone) {
  Corvane::Resource::ResourceData data;
  EXPECT_FALSE(data.GetVisual(0.5f, 0)) << "no sets, none";
  Engine::Template small;
  Engine::Template tall;
  Corvane::Resource::ResourceVisualData first;
  first.resourceVisuals.emplace_back(small);
  Corvane::Resource::ResourceVisualData second;
  second.resourceVisuals.emplace_back(small);
  second.resourceVisuals.emplace_back(tall);
  data.resourceVisuals.emplace_back(first);
  data.resourceVisuals.emplace_back(second);
  // The first set has a single look, so even full growth stays on the small one.
  EXPECT_EQ(data.GetVisual(1, 0), Engine::Ref<Engine::Template>(small));
  // The second set has two looks, so growth 1 reaches index 2, is held at 1 and gives the tall
  // one.
  EXPECT_EQ(data.GetVisual(1, 1), Engine::Ref<Engine::Template>(tall));
  EXPECT_EQ(data.GetVisual(0, 1), Engine::Ref<Engine::Template>(small));
}

TEST_F(StandaloneBehaviours, AnEffectorPushesObstacleBodiesInsideOnlyWhileSwitchedOn) {
  // Layer 12 carries the Obstacles name. The two bodies differ in layer and side alone, and at x
  // -2 and 2 both are inside the zone, which reaches 5 units each way.
  harness.App().GetLayers().SetName(12, "Obstacles");
  Engine::SceneObject& zone = harness.Object("zone");
  zone.AddComponent<Engine::BoxCollider>().isTrigger = true;
  zone.GetComponent<Engine::BoxCollider>()->size = {10, 10, 10};
  auto& effector = zone.AddComponent<Pellowin::Global::ForceEffector>();
  auto body = [&](const char* name, int layer, float x) -> Engine::Rigidbody& {
    Engine::SceneObject& object = harness.Object(name);
    object.SetLayer(layer);
    object.GetTransform().SetPosition({x, 0, 0});
    object.AddComponent<Engine::SphereCollider>();
    auto& rigid = object.AddComponent<Engine::Rigidbody>();
    // Without gravity any speed a body gains must come from the effector, which is why the checks
    // can compare with an exact zero.
    rigid.useGravity = false;
    return rigid;
  };
  Engine::Rigidbody& obstacle = body("obstacle", 12, -2);
  Engine::Rigidbody& other = body("other", 0, 2);

  harness.StepSeconds(0.5f);
  EXPECT_EQ(obstacle.Velocity(), Vector3(0, 0, 0)) << "never switched on, it pushes nothing";

  effector.SetActive(true);
  harness.StepSeconds(0.5f);
  // The zone is not rotated, so its forward is positive z and a push against it shows as negative
  // z.
  EXPECT_LT(obstacle.Velocity().z, -0.1f) << "pushed against the effector's forward";
  EXPECT_NEAR(obstacle.Velocity().x, 0, 1e-4f);
  EXPECT_EQ(other.Velocity(), Vector3(0, 0, 0)) << "only the obstacles layer is pushed";
}

TEST_F(StandaloneBehaviours, TwoSatisfactionsWithinTheDelayFireOnePathSignalAfterTheSecond) {
  Engine::SceneObject& object = harness.Object("zone");
  // The updater must have its trigger before it is switched on, so the object stays inactive until
  // then.
  object.SetActive(false);
  auto& trigger = object.AddComponent<HandTrigger>();
  auto& updater = object.AddComponent<Pellowin::Global::TriggerSatisfyPathUpdate>();
  updater.trigger = trigger;
  object.SetActive(true);
  int fired = 0;
  float firedAt = 0;
  // The signal is declared before anything subscribes to it.
  bus->Declare<Pellowin::Global::GlobalSignals::PathUpdateSignal>(Injection::Subscribers::Optional);
  bus->Subscribe<Pellowin::Global::GlobalSignals::PathUpdateSignal>(updater, [&](const auto&) {
    ++fired;
    firedAt = harness.App().GetTime().GetTime();
  });
  harness.Step();

  trigger.Satisfy();
  // The second satisfaction comes at 0.3 s, while the first one's delay of 0.5 s is still running.
  harness.StepSeconds(0.3f);
  trigger.Satisfy();
  const float second = harness.App().GetTime().GetTime();
  // A whole second is long enough for both delays to run out, so a first one left running would
  // show up as a second signal.
  harness.StepSeconds(1);

  EXPECT_EQ(fired, 1);
  // The delay has to restart: counted from the first satisfaction, the signal would come only 0.2
  // s after the second. The tolerance is one and a half frames.
  EXPECT_NEAR(firedAt - second, 0.5f, 1.5f / 60);
  harness.ExpectNoErrors();
}

TEST_F(StandaloneBehaviours, TheSimpleFallerSpeedsUpByItsGravityEveryFrameUpToItsLimit) {
  // The input is bound before the player is made, so it is there to be resolved when the
  // controller needs it.
  harness.App().Service<Injection::Injector>().ProjectContainer().Bind<Ostwick::Runner::SwerveInput>().AsSingle();
  Engine::SceneObject& player = harness.Object("player");
  auto& rigid = player.AddComponent<Engine::Rigidbody>();
  // The engine's gravity is off, so the fall speed read below is the controller's own work.
  rigid.useGravity = false;
  player.AddComponent<Engine::SphereCollider>();
  auto& faller = player.AddComponent<Skarvel::Player::CharacterController>();
  faller.rigid = rigid;

  harness.Step();
  // The gain is 20 a frame, not 20 a second: -20, then -40, and the next frame's -60 is held at
  // -50.
  EXPECT_FLOAT_EQ(rigid.Velocity().y, -20);
  harness.Step();
  EXPECT_FLOAT_EQ(rigid.Velocity().y, -40);
  harness.Step(5);
  EXPECT_FLOAT_EQ(rigid.Velocity().y, -50) << "held at maxFallVelocity";
  harness.ExpectNoErrors();
}

TEST_F(StandaloneBehaviours, AFollowerKeepsItsStartingOffsetAndTurnsWithItsTarget) {
  Engine::SceneObject& target = harness.Object("target");
  target.GetTransform().SetPosition({1, 2, 3});
  Engine::SceneObject& object = harness.Object("follower");
  object.GetTransform().SetPosition({1, 5, 3});
  auto& follower = object.AddComponent<Pellowin::Global::Follower>();
  follower.toFollow = target;
  // A zero rotation offset lets the follower's angle be compared directly with its target's.
  follower.rotOffset = {0, 0, 0};
  // This first step must come before the target moves, because the offset (0, 3, 0) is taken from
  // where both start.
  harness.Step();

  target.GetTransform().SetPosition({4, -10, 3});
  target.GetTransform().SetEulerAngles({0, 30, 0});
  harness.Step();

  EXPECT_NEAR(object.GetTransform().Position().x, 4, 1e-4f);
  // The target's -10 plus the kept 3 gives -7. A turn about y leaves a purely vertical offset as
  // it is, so x stays 4.
  EXPECT_NEAR(object.GetTransform().Position().y, -7, 1e-4f);
  EXPECT_NEAR(object.GetTransform().EulerAngles().y, 30, 1e-3f);
}

TEST_F(StandaloneBehaviours, ABoneFollowerKeepsItsStartingOffsetAndTakesTheBonesRotation) {
  Engine::SceneObject& bone = harness.Object("bone");
  bone.GetTransform().SetPosition({1, 2, 3});
  Engine::SceneObject& object = harness.Object("follower");
  object.GetTransform().SetPosition({0, 3, 3});
  object.AddComponent<Brisquet::Global::FollowBone>().target = bone;
  // The offset is fixed here as (-1, 1, 0), before the bone is moved and turned.
  harness.Step();

  bone.GetTransform().SetPosition({5, -4, 1});
  bone.GetTransform().SetEulerAngles({0, 0, 40});
  harness.Step();

  const Vector3 at = object.GetTransform().Position();
  // From the bone's (5, -4, 1) the offset leads to (4, -3, 1). Turned by the bone's 40 degrees it
  // would lead to about x 3.59, y -3.88 instead.
  EXPECT_NEAR(at.x, 4, 1e-4f) << "the offset is kept in world space, not turned with the bone";
  EXPECT_NEAR(at.y, -3, 1e-4f);
  EXPECT_NEAR(at.z, 1, 1e-4f);
  EXPECT_NEAR(object.GetTransform().EulerAngles().z, 40, 1e-3f);
}

TEST_F(StandaloneBehaviours, TheCameraControllerSwitchesItsAnimatorToFar) {
  Engine::RegisterAnimationTypes(harness.App().Types());
  Engine::AnimatorController controller;
  controller.parameters = {{"Far", Engine::ParameterType::Bool, 0}};
  // The controller is built once its parameters are listed, and before the animator is given it.
  // Far starts at 0, which reads as false.
  controller.Build();
  Engine::SceneObject& object = harness.Object("camera");
  auto& animator = object.AddComponent<Engine::Animator>();
  animator.controller = &controller;
  auto& camera = object.AddComponent<Corvane::Generic::CameraController>();
  camera.animator = animator;
  harness.Step();
  EXPECT_FALSE(animator.GetBool("Far")) << "enabling it changes nothing";

  camera.TransitionToFar();
  EXPECT_TRUE(animator.GetBool("Far"));
  harness.ExpectNoErrors();
}

TEST_F(StandaloneBehaviours, ABounceGoesUpAndDownItsDistanceWithoutEnd) {
  Engine::SceneObject& object = harness.Object("badge");
  // The object starts away from the origin so that the reset to its parent's origin can be seen.
  object.GetTransform().SetLocalPosition({5, 5, 0});
  auto& bounce = object.AddComponent<Tandrel::Generic::BounceAnimation>();
  bounce.moveDist = 10;
  bounce.duration = 0.25f;
  harness.Step();
  EXPECT_EQ(object.GetTransform().LocalPosition().x, 0) << "starts at its parent's origin";

  float highest = 0;
  float lowestAfterTop = 100;
  // 120 frames are 2 s, or eight times the duration, so the badge has time to go up and come back
  // repeatedly.
  for (int frame = 0; frame < 120; ++frame) {
    harness.Step();
    const float y = object.GetTransform().LocalPosition().y;
    highest = std::max(highest, y);
    // The low point is tracked only once the top has been reached, so the start at 0 cannot pass
    // for a return. If the top is never reached, the value stays 100 and the last check fails.
    if (highest > 9.9f) lowestAfterTop = std::min(lowestAfterTop, y);
  }
  EXPECT_NEAR(highest, 10, 0.1f);
  EXPECT_LT(lowestAfterTop, 0.5f) << "it comes back down";
}

}  // namespace
