// The steps that reach other libraries: a flash sets a renderer's colour for its duration and puts its property
// block back, particles and sounds start playing.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/graphics/mesh_renderer.h"
#include "engine/graphics/particle_system.h"
#include "modules/feedback/feedback_player.h"
#include "modules/feedback/flash_step.h"
#include "modules/feedback/particles_step.h"
#include "modules/feedback/register_types.h"
#include "modules/feedback/sound_step.h"
#include "tests/support/harness.h"

namespace {

using Engine::Color;

// Holds one scene object with a player on it; each test adds steps to that object before calling
// Play.
class EffectStepTest : public ::testing::Test {
 protected:
  EffectStepTest() {
    // Runs after the default member initializers, so object already exists when the step types are
    // registered and the player is added.
    Feedback::RegisterFeedbackTypes(h.App().Types());
    player = &object.AddComponent<Feedback::FeedbackPlayer>();
  }

  // Must stay above object, because members are initialised in declaration order and object is
  // made by the harness.
  Testing::Harness h;
  Engine::SceneObject& object = h.Object("feedback");
  Feedback::FeedbackPlayer* player = nullptr;
};

TEST_F(EffectStepTest, AFlashSetsTheColourForItsDurationAndPutsTheBlockBack) {
  Engine::SceneObject& body = h.Object("body");
  auto& renderer = body.AddComponent<Engine::MeshRenderer>();
  Engine::MaterialPropertyBlock block;
  // A value the flash has no business with, so that the test can tell restoring the block from
  // clearing it.
  block.SetFloat("_Glossiness", 0.7f);
  renderer.SetPropertyBlock(block);
  auto& flash = object.AddComponent<Feedback::FlashStep>();
  flash.renderer = &renderer;
  flash.color = Color::Red;
  flash.duration = 0.2f;

  player->Play();
  renderer.GetPropertyBlock(block);
  EXPECT_EQ(block.GetColor("_Color"), Color::Red);
  EXPECT_EQ(block.GetFloat("_Glossiness"), 0.7f);
  // 0.15 of the 0.2 seconds have passed, so the colour must still be there; the next step brings
  // the total to 0.25, past the end.
  h.StepSeconds(0.15f);
  renderer.GetPropertyBlock(block);
  EXPECT_EQ(block.GetColor("_Color"), Color::Red);
  h.StepSeconds(0.1f);
  renderer.GetPropertyBlock(block);
  // The block held no colour before the flash, so the entry must be absent again, not set to some
  // neutral colour.
  EXPECT_FALSE(block.GetColor("_Color").has_value());
  EXPECT_EQ(block.GetFloat("_Glossiness"), 0.7f);
}

TEST_F(EffectStepTest, ParticlesAndSoundsStartPlaying) {
  auto& particles = object.AddComponent<Engine::ParticleSystem>();
  // Self-starting is switched off here and on the source, so that only the player can set them
  // going.
  particles.playOnStart = false;
  auto& source = object.AddComponent<Engine::AudioSource>();
  source.playOnAwake = false;
  auto clip = std::make_unique<Engine::AudioClip>(1, 8000, std::vector<float>(8000, 0.0f));
  // Neither step is told which particle system or source to use; the ones on the same object are
  // expected to start.
  object.AddComponent<Feedback::ParticlesStep>();
  object.AddComponent<Feedback::SoundStep>().clip = clip.get();
  h.Step();
  // Stops the test here if something plays already, since the checks after Play would then prove
  // nothing.
  ASSERT_FALSE(particles.IsPlaying());
  ASSERT_FALSE(source.IsPlaying());

  player->Play();
  h.Step();
  EXPECT_TRUE(particles.IsEmitting());
  EXPECT_TRUE(source.IsPlaying());
  player->Stop();
  // No frame is stepped after Stop, so emission has to end within the call itself.
  EXPECT_FALSE(particles.IsEmitting());
  h.ExpectNoErrors();
}

}  // namespace
