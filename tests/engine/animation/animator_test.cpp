// An Animator takes its controller's transitions when their parameters say so, cross-fading between the states'
// poses, and a trigger is used up by the transition that tests it.
#include "engine/animation/animator.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/animation/register_types.h"
#include "tests/support/harness.h"

namespace {

using Engine::AnimatorTransition;
using Engine::ConditionTest;

// Builds a controller of three states in code, each holding x at its own value of 0, 10 or 20, so
// that the object's position tells which pose is showing or how far a fade has come. The tests set
// parameters, step frames and read back the state and x. The clips and the controller belong to
// the fixture, and the animator reaches them through plain pointers.
std::unique_ptr<Engine::AnimationClip> HoldX(float x, float length) {
  auto clip = std::make_unique<Engine::AnimationClip>();
  Engine::ClipCurve curve;
  curve.transform = Engine::TransformChannel::LocalPositionX;
  // Two equal keys keep x still while giving the clip a length, which decides when Hop ends.
  curve.keys = {{0, x}, {length, x}};
  clip->curves.push_back(curve);
  clip->Build();
  return clip;
}

class AnimatorTest : public ::testing::Test {
 protected:
  AnimatorTest() {
    Engine::RegisterAnimationTypes(h.App().Types());
    controller.parameters = {{"Far", Engine::ParameterType::Bool, 0}, {"Hop", Engine::ParameterType::Trigger, 0}};
    controller.states = {{"Near", near.get(), 1}, {"Far", far.get(), 1}, {"Hop", hop.get(), 1}};
    // The last number is the fade in seconds: 0.5 from Near to Far, and 0 for a change at once.
    // The third transition names no source state, and a test takes it from Near. The fourth has no
    // condition, so it waits for the end of Hop's clip.
    controller.transitions = {
        AnimatorTransition{"Near", "Far", {{"Far", ConditionTest::If, 0}}, {}, 0.5f},
        AnimatorTransition{"Far", "Near", {{"Far", ConditionTest::IfNot, 0}}, {}, 0},
        AnimatorTransition{"", "Hop", {{"Hop", ConditionTest::If, 0}}, {}, 0},
        AnimatorTransition{"Hop", "Near", {}, {}, 0},
    };
    controller.Build();
    animator = &object.AddComponent<Engine::Animator>();
    animator->controller = &controller;
  }

  float X() const { return object.GetTransform().LocalPosition().x; }

  Testing::Harness h;
  std::unique_ptr<Engine::AnimationClip> near = HoldX(0, 1);
  std::unique_ptr<Engine::AnimationClip> far = HoldX(10, 1);
  std::unique_ptr<Engine::AnimationClip> hop = HoldX(20, 0.5f);
  Engine::AnimatorController controller;
  Engine::SceneObject& object = h.Object();
  Engine::Animator* animator = nullptr;
};

TEST_F(AnimatorTest, ABoolCrossFadesIntoTheStateItLeadsTo) {
  h.Step();
  EXPECT_EQ(animator->CurrentState(), "Near");
  animator->SetBool("Far", true);
  // Halfway through the fade of 0.5 s, x is halfway between 0 and 10.
  h.StepSeconds(0.25f);
  EXPECT_TRUE(animator->IsInTransition());
  EXPECT_NEAR(X(), 5, 1e-3f);
  h.StepSeconds(0.25f);
  EXPECT_EQ(animator->CurrentState(), "Far");
  EXPECT_NEAR(X(), 10, 1e-4f);

  animator->SetBool("Far", false);
  h.Step();
  EXPECT_EQ(animator->CurrentState(), "Near");
  EXPECT_NEAR(X(), 0, 1e-4f);
  h.ExpectNoErrors();
}

TEST_F(AnimatorTest, ATriggerIsUsedUpAndAStateWithoutConditionsFollowsTheClipsEnd) {
  h.Step();
  animator->SetTrigger("Hop");
  h.Step();
  EXPECT_EQ(animator->CurrentState(), "Hop");
  EXPECT_FALSE(animator->GetBool("Hop"));
  EXPECT_NEAR(X(), 20, 1e-4f);
  // Hop's clip lasts 0.5 s. This stops short of its end, and the further 0.1 s below goes past it,
  // where the transition without conditions leads back to Near.
  h.StepSeconds(0.45f);
  EXPECT_EQ(animator->CurrentState(), "Hop") << "the trigger was used up, so it does not hop again";
  h.StepSeconds(0.1f);
  EXPECT_EQ(animator->CurrentState(), "Near");
}

TEST_F(AnimatorTest, AnUnknownOrMistypedParameterIsAnErrorAndChangesNothing) {
  h.Step();
  // The first name was never declared and the second belongs to a Bool. Were the Float accepted
  // for Far, the animator could leave Near, so the state is checked as well as the log.
  animator->SetBool("Distant", true);
  animator->SetFloat("Far", 1);
  h.Step(2);
  EXPECT_TRUE(h.Logged("no parameter \"Distant\""));
  EXPECT_TRUE(h.Logged("parameter \"Far\" is not a Float"));
  EXPECT_EQ(animator->CurrentState(), "Near");
}

}  // namespace
