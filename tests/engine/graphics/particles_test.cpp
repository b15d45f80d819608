// Particle systems: bursts and rates, lifetimes, the two simulation spaces, one-shot copies, and drawing.
#include <gtest/gtest.h>

#include "engine/graphics/particle_system.h"
#include "tests/engine/graphics/drawing_fixture.h"
#include "tests/support/harness.h"

namespace {

using Engine::ParticleSystem;
using Engine::Vector3;

class Particles : public ::testing::Test {
 protected:
  // Makes an object of its own on each call, so one test can hold several systems. With no rate
  // and a fixed lifetime, what a test sees comes from the bursts and times it sets itself, and
  // with playOnStart off the clock starts at its call of Play().
  ParticleSystem& System(bool playOnStart = false) {
    auto& object = harness.Object("effect");
    auto& system = object.AddComponent<ParticleSystem>();
    system.playOnStart = playOnStart;
    system.rate = 0;
    system.lifetime = {0.5f, 0.5f};
    return system;
  }
  Testing::Harness harness;
};

TEST_F(Particles, ABurstComesAtItsTimeAndTheRateFillsTheDuration) {
  auto& system = System();
  system.bursts = {{0, 12}, {0.25f, 5}};
  system.duration = 0.5f;
  // Longer than the whole run, so nothing dies and the counts simply add up: 12, then 12 + 5 = 17.
  system.lifetime = {2, 2};
  system.Play();
  harness.Step();
  EXPECT_EQ(system.ParticleCount(), 12);
  harness.StepSeconds(0.25f);
  EXPECT_EQ(system.ParticleCount(), 17);

  auto& steady = System();
  steady.rate = 60;
  steady.duration = 1;
  steady.lifetime = {5, 5};
  steady.Play();
  harness.StepSeconds(2);
  // 60 a second for one second. The five-second lifetime keeps them all alive at the two-second
  // mark, so the count shows what was emitted in total, give or take one for how frames divide the
  // time.
  EXPECT_NEAR(steady.ParticleCount(), 60, 1);  // emission stops after the duration
  EXPECT_FALSE(steady.IsEmitting());
  EXPECT_TRUE(steady.IsPlaying());
}

// Emission ends after 0.1 s and the particles live 0.5 s. At 0.3 s the system has stopped emitting
// but still plays; at 0.65 s the last particle has gone.
TEST_F(Particles, ASystemIsPlayingUntilItsLastParticleHasGone) {
  auto& system = System();
  system.bursts = {{0, 3}};
  system.duration = 0.1f;
  system.Play();
  harness.StepSeconds(0.3f);
  EXPECT_TRUE(system.IsPlaying());
  harness.StepSeconds(0.35f);
  EXPECT_FALSE(system.IsPlaying());
  EXPECT_EQ(system.ParticleCount(), 0);

  system.Play();
  harness.Step();
  // With both flags set the particles vanish at once, without another step.
  system.Stop(true, true);
  EXPECT_EQ(system.ParticleCount(), 0);
}

TEST_F(Particles, WorldParticlesStayBehindAMovingObjectAndLocalOnesGoWithIt) {
  auto& world = System();
  // Without speed of their own, the particles can differ from their start through the object's
  // move alone.
  world.speed = {0, 0};
  world.bursts = {{0, 1}};
  world.lifetime = {5, 5};
  auto& local = System();
  local.speed = {0, 0};
  local.bursts = {{0, 1}};
  local.lifetime = {5, 5};
  local.space = Engine::SimulationSpace::Local;
  world.Play();
  local.Play();
  // The particles must be born before the move. If both came in one step, the world one would be
  // born at the new place too.
  harness.Step();
  world.GetTransform().SetPosition({10, 0, 0});
  local.GetTransform().SetPosition({10, 0, 0});
  harness.Step();
  EXPECT_NEAR(world.WorldBounds().center.x, 0, 1e-4f);
  EXPECT_NEAR(local.WorldBounds().center.x, 10, 1e-4f);
}

TEST_F(Particles, AOneShotCopyPlaysAtItsPointAndGoesWhenDone) {
  auto& original = System();
  original.bursts = {{0, 4}};
  original.duration = 0.1f;
  original.GetSceneObject().SetActive(false);  // a template-like original that never plays itself
  Engine::SceneObject& copy = ParticleSystem::PlayOneShot(harness.App(), original.GetSceneObject(), Vector3(3, 4, 5));
  // The reference `copy` dangles once the object is destroyed, while this one turns false and can
  // still be asked.
  Engine::Ref<Engine::SceneObject> alive(copy);
  harness.Step();
  EXPECT_EQ(copy.GetTransform().Position(), Vector3(3, 4, 5));
  EXPECT_EQ(copy.GetComponent<ParticleSystem>()->ParticleCount(), 4);
  // One second outlasts the 0.1 s of emission and the 0.5 s of life together, so the copy has
  // removed itself.
  harness.StepSeconds(1);
  EXPECT_FALSE(alive);
  EXPECT_EQ(original.ParticleCount(), 0);
}

// Adds nothing to the drawing fixture; it gives the test below a suite name of its own.
class ParticleDrawing : public GraphicsTesting::DrawingTest {};

TEST_F(ParticleDrawing, ParticlesShowAsColouredDots) {
  auto& object = harness.Object("sparks");
  object.GetTransform().SetPosition({0, 0, 6});
  auto& system = object.AddComponent<ParticleSystem>();
  system.playOnStart = false;
  system.rate = 0;
  system.speed = {0, 0};
  system.size = {2, 2};
  system.lifetime = {5, 5};
  system.startColor = Engine::Color{1, 1, 0, 1};
  // The same as the start colour, so the particle's age does not matter to the pixel.
  system.endColor = Engine::Color{1, 1, 0, 1};
  system.bursts = {{0, 1}};
  system.Play();
  const Engine::Image frame = Frame();
  EXPECT_TRUE(GraphicsTesting::Near(At(frame, camera->WorldToScreenPoint({0, 0, 6})), {255, 255, 0}));
  // A particle of size 2 reaches 1 from its centre. This point is about 1.34 away: inside the
  // square around the dot but outside its circle, which proves the dot is round.
  EXPECT_TRUE(GraphicsTesting::Near(At(frame, camera->WorldToScreenPoint({0.95f, 0.95f, 6})), {0, 0, 0}));
}

}  // namespace
