// The walking player's animation on its real mover and animation states: the move blend is set up 0.1 seconds
// after enabling and follows the requested speed, rising at moveSmoothing a second and dropping at once; a swing
// goes back to the blend by itself, a hit only when ended, both from the regular look whatever look is current.
#include "arcade_idle/player/player_animation.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <vector>

#include "engine/animation/animation_clip.h"
#include "modules/animation_states/blend_state.h"
#include "modules/animation_states/state_player.h"
#include "tests/arcade_idle/walking/walking_fixture.h"

namespace WalkingTesting {
namespace {

using AnimationStates::BlendState;
using ArcadeIdle::Player::PlayerAnimation;
using ArcadeIdle::Player::PlayerAnimationSet;

class PlayerAnimationTest : public WalkingTest {
 protected:
  PlayerAnimationTest() {
    Injection::Container& container = *harness.App().Service<Injection::Injector>().ContainerOf(harness.Scene());
    container.Bind<PlayerMover>().FromHierarchy();
    Fill(regular);
    Fill(other);
    Tile(0);
    MakePlayer();
    Engine::SceneObject& object = mover->GetSceneObject();
    object.SetActive(false);
    states = &object.AddComponent<AnimationStates::StatePlayer>();
    animation = &object.AddComponent<PlayerAnimation>();
    animation->regularAnimationSet = regular;
    object.SetActive(true);
  }

  /// A clip of length seconds that moves nothing, with a "Hit" event at hitAt when given.
  Engine::AnimationClip& Clip(float length, Engine::ClipWrap wrap, std::optional<float> hitAt = {}) {
    auto clip = std::make_unique<Engine::AnimationClip>();
    Engine::ClipCurve curve;
    curve.transform = Engine::TransformChannel::LocalScaleZ;
    curve.keys = {{0, 1}, {length, 1}};
    clip->curves.push_back(curve);
    if (hitAt) clip->events.push_back({*hitAt, "Hit"});
    clip->wrap = wrap;
    clip->Build();
    clips.push_back(std::move(clip));
    return *clips.back();
  }
  /// Idle and run looping, a swing of 0.3 seconds and a hit of 0.3 seconds with its event at 0.1; slow fades, so
  /// that the player's own are seen.
  void Fill(PlayerAnimationSet& set) {
    set.moveBlendTransition.children = {{&Clip(1, Engine::ClipWrap::Loop), 0}, {&Clip(1, Engine::ClipWrap::Loop), 1}};
    set.moveBlendTransition.fadeDuration = 5;
    set.attackClip.clip = &Clip(0.3f, Engine::ClipWrap::Once);
    set.attackClip.fadeDuration = 5;
    set.hitClip.clip = &Clip(0.3f, Engine::ClipWrap::Once, 0.1f);
    set.hitClip.fadeDuration = 5;
  }
  /// The blend that plays now, if one does.
  BlendState* Blend() const { return dynamic_cast<BlendState*>(states->Current()); }
  bool Plays(const PlayerAnimationSet& set) const {
    return Blend() != nullptr && Blend()->Plays(set.moveBlendTransition.children);
  }
  float Parameter() const { return Blend()->Parameter(); }

  std::vector<std::unique_ptr<Engine::AnimationClip>> clips;
  PlayerAnimationSet regular;
  PlayerAnimationSet other;
  AnimationStates::StatePlayer* states = nullptr;
  PlayerAnimation* animation = nullptr;
};

TEST_F(PlayerAnimationTest, TheRegularBlendFadesInATenthOfASecondAfterEnabling) {
  harness.Step(5);
  EXPECT_EQ(states->Current(), nullptr);
  harness.Step(2);
  ASSERT_TRUE(Plays(regular));
  EXPECT_LT(Blend()->Weight(), 0.5f);
  harness.StepSeconds(PlayerAnimation::MoveBlendFade + 0.02f);
  EXPECT_FLOAT_EQ(Blend()->Weight(), 1);
}

TEST_F(PlayerAnimationTest, DisablingDuringTheWaitCancelsTheSetUpAndEnablingWaitsAgain) {
  harness.Step(3);
  animation->SetEnabled(false);
  harness.StepSeconds(0.3f);
  EXPECT_EQ(states->Current(), nullptr);
  animation->SetEnabled(true);
  harness.Step(5);
  EXPECT_EQ(states->Current(), nullptr);
  harness.Step(2);
  EXPECT_TRUE(Plays(regular));
}

TEST_F(PlayerAnimationTest, TheBlendRisesAtTheSmoothingUpToTheRequestAndDropsAtOnce) {
  harness.StepSeconds(0.2f);
  ASSERT_TRUE(Plays(regular));
  EXPECT_EQ(Parameter(), 0);
  Stick(0, 1);
  // 5 a second: half way in 0.1 seconds, full in 0.2.
  harness.Step(6);
  EXPECT_NEAR(Parameter(), 0.5f, 1e-4f);
  harness.Step(6);
  EXPECT_NEAR(Parameter(), 1, 1e-4f);
  harness.Step(6);
  EXPECT_EQ(Parameter(), 1);
  Stick(0, 0);
  harness.Step();
  EXPECT_EQ(Parameter(), 0);
  Stick(0, 0.5f);
  harness.StepSeconds(1);
  EXPECT_FLOAT_EQ(Parameter(), 0.5f);
}

TEST_F(PlayerAnimationTest, ASwingReturnsToTheCurrentLookByItselfAndAHitOnlyWhenEnded) {
  harness.StepSeconds(0.2f);
  animation->SetAnimationSet(other);
  EXPECT_TRUE(Plays(other));

  animation->DoSwing();
  EXPECT_TRUE(states->IsPlaying(regular.attackClip));
  harness.StepSeconds(0.35f);
  EXPECT_TRUE(Plays(other));

  int hits = 0;
  animation->DoHit([&] { ++hits; });
  EXPECT_TRUE(states->IsPlaying(regular.hitClip));
  harness.Step(3);
  EXPECT_EQ(hits, 0);
  harness.StepSeconds(0.1f);
  EXPECT_EQ(hits, 1);
  harness.StepSeconds(0.5f);
  EXPECT_TRUE(states->IsPlaying(regular.hitClip));
  EXPECT_EQ(hits, 1);
  animation->EndHit();
  EXPECT_TRUE(Plays(other));

  animation->DoHit({});
  harness.StepSeconds(0.5f);
  animation->SetDefaultAnimationSet();
  EXPECT_TRUE(Plays(regular));
  harness.ExpectNoErrors();
}

}  // namespace
}  // namespace WalkingTesting
