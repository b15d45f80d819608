/*
 * Drives one move blend and plays single clips over it through the animation states. Enabling
 * starts a short wait, after which the regular look's blend is played and each frame feeds it the
 * smoothed length of the mover's direction. A swing's end, EndHit and a change of look all return
 * to walking through SetAnimationData, which plays the blend anew and keeps the state that OnFrame
 * drives.
 */
#include "arcade_idle/player/player_animation.h"

#include <stdexcept>

#include "arcade_idle/player/player_mover.h"
#include "engine/scene/application.h"
#include "engine/scene/scene_object.h"

namespace ArcadeIdle::Player {

namespace Math = Engine::Math;

namespace {

/// The transition as content gives it, with the fade set.
template <typename T>
T WithFade(T transition, float fadeDuration) {
  // The transition was passed by value, so the fade is set on a copy and the shared asset keeps
  // its own.
  transition.fadeDuration = fadeDuration;
  return transition;
}

}  // namespace

void PlayerAnimation::Describe(Engine::Type<PlayerAnimation>& type) {
  type.Field("regularAnimationSet", &PlayerAnimation::regularAnimationSet)
      .Field("moveSmoothing", &PlayerAnimation::moveSmoothing)
      .InjectOptional(&PlayerAnimation::_animationStates)
      .Inject(&PlayerAnimation::_playerMover);
}

void PlayerAnimation::OnEnable() {
  // The scheduler ends the wait with this component.
  _delayedEnable = App().GetScheduler().After(*this, SetUpDelay, [this] {
    _ready = true;
    // A look set before the wait is over is replaced here by the regular one.
    _currentAnimationSet = regularAnimationSet;
    SetAnimationData();
  });
}

void PlayerAnimation::OnDisable() {
  _ready = false;
  _usingAbility = false;
  App().GetScheduler().Stop(_delayedEnable);
}

void PlayerAnimation::OnFrame() {
  if (!_ready) return;
  const float requested = Math::Magnitude(_playerMover->MoveDir());
  // Rises at moveSmoothing a second up to what is requested, and drops to it at once.
  const float speed = Math::Clamp(_lastSpeed + DeltaTime() * moveSmoothing, 0.0f, requested);
  // At 5 a second and frames of 0.02 s the speed climbs 0.1 a frame, so a full move is reached
  // about ten frames after rest. A direction longer than 1 raises the speed further, but the blend
  // gets at most 1.
  if (AnimationStates::BlendState* blend = _moveBlendState.Get()) blend->SetParameter(Math::Clamp01(speed));
  _lastSpeed = speed;
}

void PlayerAnimation::DoSwing() {
  States().Play(WithFade(regularAnimationSet->attackClip, ClipFade)).OnEnd(*this, [this] { SetAnimationData(); });
}

void PlayerAnimation::DoHit(std::function<void()> onHit) {
  States().Play(WithFade(regularAnimationSet->hitClip, ClipFade)).OnEvent(*this, "Hit", [onHit = std::move(onHit)] {
    if (onHit) onHit();
  });
}

void PlayerAnimation::EndHit() { SetAnimationData(); }

void PlayerAnimation::SetAnimationSet(PlayerAnimationSet& animationSet) {
  _currentAnimationSet = animationSet;
  SetAnimationData();
}

void PlayerAnimation::SetDefaultAnimationSet() {
  _currentAnimationSet = regularAnimationSet;
  SetAnimationData();
}

AnimationStates::StatePlayer& PlayerAnimation::States() {
  if (!_animationStates) _animationStates = GetComponent<AnimationStates::StatePlayer>();
  // A swing or hit cannot be played without states, so this throws, while SetAnimationData just
  // returns.
  if (!_animationStates) throw std::logic_error(DebugName() + " has no animation states");
  return *_animationStates;
}

void PlayerAnimation::SetAnimationData() {
  if (!_animationStates) _animationStates = GetComponent<AnimationStates::StatePlayer>();
  // A swing that ends before the set-up has no look to go back to.
  if (!_animationStates || !_currentAnimationSet) return;
  _moveBlendState = _animationStates->Play(WithFade(_currentAnimationSet->moveBlendTransition, MoveBlendFade));
}

}  // namespace ArcadeIdle::Player
