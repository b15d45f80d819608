// The faller's animation follows the mover: a jump plays its start and rising loop, and neither the report of a
// fall in the step after a jump, nor any report after death, replaces what plays.
#include "gameplay/player/player_animation.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/animation/animation_clip.h"
#include "gameplay/damageable/damageable.h"
#include "gameplay/player/stomp_sensor.h"
#include "modules/animation_states/state_player.h"
#include "modules/injection/injector.h"
#include "tests/gameplay/support/fall_fixture.h"

namespace {

using AnimationStates::ClipTransition;

// Drives a player with a finger press, damage or a moved transform, and asks the StatePlayer which
// clip is playing. The constructor binds the level's container, puts a floor under the player and
// fills the animation's clips. Both tests then start the level and wait a second, so that they
// begin with the player standing.
class PlayerAnimationTest : public FallTesting::FallTest {
 protected:
  PlayerAnimationTest() {
    Injection::Container& level = *App().Service<Injection::Injector>().ContainerOf(Level());
    level.Bind<AnimationStates::StatePlayer>().FromSameObject();
    level.Bind<Skarvel::Player::SkarvMover>().FromHierarchy();
    Box("Floor", {0, -0.5f, 0}, {20, 1, 20});
    player = MakePlayer({0, 3, 0});
    Engine::SceneObject& body = *player.object;
    // The body stays inactive until health, sensor and clips are all assigned, so it is switched
    // on only once complete.
    body.SetActive(false);
    health = &body.AddComponent<Skarvel::Damageable::Damageable>();
    // One point, so the single TakeDamage(1) in the death test is enough to kill.
    health->health = 1;
    body.AddComponent<AnimationStates::StatePlayer>();
    auto& sensor = body.AddComponent<Skarvel::Player::PlayerSensor>();
    animation = &body.AddComponent<Skarvel::Player::PlayerAnimation>();
    animation->playerSensor = sensor;
    animation->jumpStart = Clip(0.3f, Engine::ClipWrap::Once);
    animation->jumpingUpLoop = Clip(1, Engine::ClipWrap::Loop);
    animation->fallingDownLoop = Clip(1, Engine::ClipWrap::Loop);
    animation->landComplete = Clip(0.2f, Engine::ClipWrap::Once);
    animation->idle = Clip(1, Engine::ClipWrap::Loop);
    animation->droppingOnEnemy = Clip(0.5f, Engine::ClipWrap::Once);
    animation->die = Clip(1, Engine::ClipWrap::Once);
    body.SetActive(true);
    states = body.GetComponent<AnimationStates::StatePlayer>();
  }

  // Builds a clip of the given length that leaves the scale at 1 from its first key to its last,
  // so only its timing matters. The transition holds a raw pointer; the fixture's clips vector
  // owns the clip and keeps its address stable as it grows.
  ClipTransition Clip(float length, Engine::ClipWrap wrap) {
    auto clip = std::make_unique<Engine::AnimationClip>();
    Engine::ClipCurve curve;
    curve.transform = Engine::TransformChannel::LocalScaleZ;
    curve.keys = {{0, 1}, {length, 1}};
    clip->curves.push_back(curve);
    clip->wrap = wrap;
    clip->Build();
    clips.push_back(std::move(clip));
    return ClipTransition{clips.back().get(), 0, 1};
  }

  FallTesting::Player player{};
  Skarvel::Damageable::Damageable* health = nullptr;
  Skarvel::Player::PlayerAnimation* animation = nullptr;
  AnimationStates::StatePlayer* states = nullptr;
  std::vector<std::unique_ptr<Engine::AnimationClip>> clips;
};

TEST_F(PlayerAnimationTest, AJumpRisesOnItsOwnClipsAndTheFallingLoopComesOnlyAfterThePeak) {
  StartLevel();
  harness.StepSeconds(1);  // the faller has fallen onto the floor and stands
  // Either clip is right here: landComplete lasts 0.2 seconds and may have given way to idle.
  ASSERT_TRUE(states->IsPlaying(animation->landComplete) || states->IsPlaying(animation->idle));

  Press();
  bool fellWhileRising = false;
  bool rose = false;
  // A jump at 10 against a gravity of 30 lasts about 40 frames, so 90 leave room for a late start.
  // The loop ends once the speed drops below -1, just past the peak.
  for (int frame = 0; frame < 90; ++frame) {
    harness.Step();
    const bool rising = player.mover->CurrentVelocity().y > 0 || states->IsPlaying(animation->jumpStart);
    if (player.mover->CurrentVelocity().y > 0) rose = true;
    if (rising && states->IsPlaying(animation->fallingDownLoop)) fellWhileRising = true;
    if (rose && player.mover->CurrentVelocity().y < -1) break;
  }
  ASSERT_TRUE(rose) << "the held finger made the faller jump";
  EXPECT_FALSE(fellWhileRising);
  Release();
  harness.StepSeconds(0.1f);
  EXPECT_TRUE(states->IsPlaying(animation->fallingDownLoop)) << "past the peak the falling loop plays";
}

TEST_F(PlayerAnimationTest, NothingTheMoverReportsReplacesTheDeath) {
  StartLevel();
  harness.StepSeconds(1);
  health->TakeDamage(1);
  harness.Step();
  ASSERT_TRUE(states->IsPlaying(animation->die));

  // From 6 units up, half a second of falling covers less than 4, so the player is still in the
  // air at the check. The one-second die clip has not run out by then either.
  player.object->GetTransform().SetPosition({0, 6, 0});
  harness.StepSeconds(0.5f);  // falling again: the mover reports it every step
  EXPECT_TRUE(states->IsPlaying(animation->die));
}

}  // namespace
