// The converter machine's three steps: when each calls back and where it leaves the drawer, body and cover, and
// the sound of the process step through the level's sound manager.
#include "arcade_idle/animation/converter_animation.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "engine/scene/transform.h"
#include "tests/shell/sounds/sound_fixture.h"

namespace {

using Engine::Vector3;
using Project::Scripts::Project::Generic::ConverterAnimation;
using Project::Scripts::Project::Generic::MachineAnimationBase;

class ConverterAnimationTest : public SoundTesting::SoundTest {
 protected:
  // The animation's root is the body, not the machine. The body's scale of 2 makes the pulse
  // distinguishable from one that assumes a scale of 1, and the drawer starts away from zero so
  // that closing must return it to its own place.
  ConverterAnimationTest() {
    Engine::Scene& level = Load("level");
    Engine::SceneObject& machine = level.CreateObject("Machine");
    machine.GetTransform().SetPosition({4, 0, 2});
    Engine::SceneObject& body = level.CreateObject("Body", &machine);
    body.GetTransform().SetLocalScale({2, 2, 2});
    Engine::SceneObject& drawer = level.CreateObject("Drawer", &body);
    drawer.GetTransform().SetLocalPosition({0, 0, -0.4f});
    Engine::SceneObject& cover = level.CreateObject("Cover", &body);
    animation = &machine.AddComponent<ConverterAnimation>();
    animation->root = body;
    animation->bottomDrawer = drawer;
    animation->topCover = cover;
    animation->convertSound = Clip("gate");
    // One frame runs before each test, so the component is set up by the time a step is asked for.
    harness.Step();
  }

  ConverterAnimation* animation = nullptr;
  int done = 0;
};

TEST_F(ConverterAnimationTest, InputOpensTheDrawerAndProcessClosesItWhereItWas) {
  animation->InputAnimation([this] { ++done; });
  // The two checks, at 0.45 and 0.55 seconds, bracket the moment of the callback.
  harness.StepSeconds(0.45f);
  EXPECT_EQ(done, 0);
  harness.StepSeconds(0.1f);
  EXPECT_EQ(done, 1);
  // The drawer goes from -0.4 to 0.3, a move of 0.7 in the body's own units.
  EXPECT_NEAR(animation->bottomDrawer->GetTransform().LocalPosition().z, 0.3f, 1e-4f);

  animation->ProcessAnimation([this] { ++done; });
  harness.StepSeconds(0.55f);
  // Only the drawer is checked here, part-way through the process step, so the callback count is
  // left alone.
  EXPECT_NEAR(animation->bottomDrawer->GetTransform().LocalPosition().z, -0.4f, 1e-4f);
}

TEST_F(ConverterAnimationTest, ProcessPlaysTheSoundPulsesTheBodyOnceAndCallsBackAfterAboutPointEightSeconds) {
  using Ostwick::Sounds::SoundPlayer;
  animation->ProcessAnimation([this] { ++done; });
  // No frame has been stepped yet, so the sound has to start within the call itself.
  ASSERT_EQ(Busy<SoundPlayer>().size(), 1u);
  const Engine::AudioSource& source = *Busy<SoundPlayer>().front()->source;
  EXPECT_EQ(source.clip, animation->convertSound);
  EXPECT_EQ(source.GetTransform().Position(), Vector3(4, 0, 2));
  EXPECT_EQ(source.volume, 0.75f);
  EXPECT_EQ(source.pitch, 1.0f);

  const Engine::Transform& body = animation->root->GetTransform();
  harness.StepSeconds(0.45f);
  EXPECT_EQ(body.LocalScale(), Vector3(2, 2, 2)) << "still waiting";
  // The peak can fall between two frames, so the largest scale over 18 frames, 0.3 seconds, is
  // kept. It should be near 2.4, which is 1.2 times the body's scale of 2, and the tolerance
  // allows for a missed peak.
  float largest = 0;
  for (int frame = 0; frame < 18; ++frame) {  // to 0.75 seconds
    harness.Step();
    largest = std::max(largest, body.LocalScale().x);
  }
  EXPECT_NEAR(largest, 2.4f, 0.05f);
  EXPECT_EQ(done, 0);
  harness.StepSeconds(0.1f);
  EXPECT_EQ(done, 1);
  // A further 0.2 seconds show that the callback is not repeated and that the body returns to its
  // own scale.
  harness.StepSeconds(0.2f);
  EXPECT_EQ(done, 1);
  EXPECT_NEAR(body.LocalScale().x, 2, 1e-4f);
}

TEST_F(ConverterAnimationTest, OutputFlipsTheCoverOpenAndItSnapsShutAfterTwoSeconds) {
  animation->OutputAnimation([this] { ++done; });
  harness.StepSeconds(0.3f);
  EXPECT_EQ(done, 0);
  harness.StepSeconds(0.1f);
  EXPECT_EQ(done, 1);
  const Engine::Transform& cover = animation->topCover->GetTransform();
  const Engine::Quaternion open = Engine::Math::Euler(Vector3(-135, 0, 0));
  // A quaternion and its negative are the same rotation, so the absolute dot product is compared
  // with 1.
  EXPECT_NEAR(std::abs(glm::dot(cover.Rotation(), open)), 1, 1e-4f);
  // This reaches 1.9 seconds from the call and the next step 2.1, so the two seconds run from the
  // start of the output step, not from its callback at under 0.4.
  harness.StepSeconds(1.5f);
  EXPECT_NEAR(std::abs(glm::dot(cover.LocalRotation(), open)), 1, 1e-4f);
  harness.StepSeconds(0.2f);
  // The cover snaps to exactly no rotation, so no tolerance is needed.
  EXPECT_EQ(cover.LocalRotation(), Engine::Quaternion(1, 0, 0, 0));
}

// Code that waits for a callback needs a derived animation: with the base class, even three
// seconds bring none.
TEST_F(ConverterAnimationTest, TheBaseShowsNothingAndNeverCallsBack) {
  auto& base = App().Scenes().ActiveScene()->CreateObject("Plain").AddComponent<MachineAnimationBase>();
  base.InputAnimation([this] { ++done; });
  base.ProcessAnimation([this] { ++done; });
  base.OutputAnimation([this] { ++done; });
  harness.StepSeconds(3);
  EXPECT_EQ(done, 0);
}

}  // namespace
