// The walking player's trail runs while its input asks for movement and stops at the first zero input; a new trail
// waits for the next such input, and the default trail comes back the same way.
#include "arcade_idle/player/player_effects.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/graphics/particle_system.h"
#include "tests/arcade_idle/walking/walking_fixture.h"

namespace WalkingTesting {
namespace {

using ArcadeIdle::Player::PlayerEffects;

class PlayerEffectsTest : public WalkingTest {
 protected:
  PlayerEffectsTest() {
    Tile(0);
    MakePlayer();
    Engine::SceneObject& player = mover->GetSceneObject();
    effects = &player.AddComponent<PlayerEffects>();
    // Made after the effects, so that their own start comes later in the frame.
    walk = &Trail("Walk");
    other = &Trail("Other");
    // A trail kept for later does not start by itself.
    other->playOnStart = false;
    effects->walkTrail = walk;
    harness.Step();
  }
  Engine::ParticleSystem& Trail(const std::string& name) {
    auto& trail = harness.Object(name, &mover->GetSceneObject()).AddComponent<Engine::ParticleSystem>();
    trail.looping = true;
    return trail;
  }

  PlayerEffects* effects = nullptr;
  Engine::ParticleSystem* walk = nullptr;
  Engine::ParticleSystem* other = nullptr;
};

TEST_F(PlayerEffectsTest, TheTrailRunsWhileMovementIsAskedFor) {
  EXPECT_FALSE(walk->IsEmitting());
  Stick(0, 1);
  EXPECT_TRUE(walk->IsEmitting());
  harness.StepSeconds(0.5f);
  Stick(0.2f, 0);
  EXPECT_TRUE(walk->IsEmitting());
  Stick(0, 0);
  EXPECT_FALSE(walk->IsEmitting());
  // Its last particles are still about: a new move starts it all the same.
  Stick(0, -1);
  EXPECT_TRUE(walk->IsEmitting());
}

TEST_F(PlayerEffectsTest, ANewTrailStartsWithTheNextMoveAndTheDefaultComesBack) {
  Stick(0, 1);
  effects->SetTrail(*other);
  EXPECT_FALSE(walk->IsEmitting());
  EXPECT_FALSE(other->IsEmitting());
  Stick(0, 1);
  EXPECT_TRUE(other->IsEmitting());
  EXPECT_FALSE(walk->IsEmitting());

  effects->SetDefaultTrail();
  EXPECT_FALSE(other->IsEmitting());
  Stick(1, 0);
  EXPECT_TRUE(walk->IsEmitting());
  EXPECT_FALSE(other->IsEmitting());
  harness.ExpectNoErrors();
}

}  // namespace
}  // namespace WalkingTesting
