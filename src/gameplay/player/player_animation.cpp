/*
 * Turns events of the mover, the stomp sensor and the health into animation states, with end
 * callbacks chaining a one-off clip to the loop that follows it. Most events simply replace what
 * is playing; Falling and DroppingOnEnemy first check the current state so as not to cut off or
 * restart a clip. Two flags, moved along once per physics step, let Falling tell a real fall from
 * the start of a jump.
 */
#include "gameplay/player/player_animation.h"

#include "engine/scene/scene_object.h"

namespace Skarvel::Player {

void PlayerAnimation::Describe(Engine::Type<PlayerAnimation>& type) {
  type.Field("playerSensor", &PlayerAnimation::playerSensor)
      .Field("jumpStart", &PlayerAnimation::jumpStart)
      .Field("jumpingUpLoop", &PlayerAnimation::jumpingUpLoop)
      .Field("fallingDownLoop", &PlayerAnimation::fallingDownLoop)
      .Field("landComplete", &PlayerAnimation::landComplete)
      .Field("idle", &PlayerAnimation::idle)
      .Field("droppingOnEnemy", &PlayerAnimation::droppingOnEnemy)
      .Field("die", &PlayerAnimation::die)
      .Inject(&PlayerAnimation::_animancer)
      .Inject(&PlayerAnimation::_mover);
}

void PlayerAnimation::OnCreate() { _damageable = GetSceneObject().GetComponentInParent<Damageable::Damageable>(); }

void PlayerAnimation::OnEnable() {
  _mover->OnJump.Add(this, &PlayerAnimation::Jump);
  _mover->OnFalling.Add(this, &PlayerAnimation::Falling);
  _mover->OnLand.Add(this, &PlayerAnimation::Land);
  playerSensor->OnPlayerDroppingOnEnemy.Add(this, &PlayerAnimation::DroppingOnEnemy);
  // Health is optional: without it on this object or a parent, only the death animation is lost.
  if (_damageable) _damageable->OnDie.Add(this, &PlayerAnimation::Die);
}

void PlayerAnimation::OnDisable() {
  // The references are tested since their objects may be gone before this one is disabled.
  if (_mover) {
    _mover->OnJump.Remove(this, &PlayerAnimation::Jump);
    _mover->OnFalling.Remove(this, &PlayerAnimation::Falling);
    _mover->OnLand.Remove(this, &PlayerAnimation::Land);
  }
  if (playerSensor) playerSensor->OnPlayerDroppingOnEnemy.Remove(this, &PlayerAnimation::DroppingOnEnemy);
  if (_damageable) _damageable->OnDie.Remove(this, &PlayerAnimation::Die);
}

// Runs before the motor's step, so it can tell the step that follows a jump.
void PlayerAnimation::OnPhysicsStep() {
  // Copied before it is cleared, or the jump would be lost: a jump in step 5 sets _jumpedThisStep,
  // step 6 turns that into _jumpRisingStep, and step 7 clears it.
  _jumpRisingStep = _jumpedThisStep;
  _jumpedThisStep = false;
}

void PlayerAnimation::Jump() {
  _jumpedThisStep = true;
  _animancer->Play(jumpStart).OnEnd(*this, [this] { _animancer->Play(jumpingUpLoop); });
}

void PlayerAnimation::Falling() {
  // The drop goes on to the falling loop by its own end callback, and death has to stay on show.
  if (_animancer->IsPlaying(droppingOnEnemy) || _animancer->IsPlaying(die)) return;
  if (_jumpRisingStep) return;
  _animancer->Play(fallingDownLoop);
}

void PlayerAnimation::Land() {
  _animancer->Play(landComplete).OnEnd(*this, [this] { _animancer->Play(idle); });
}

void PlayerAnimation::DroppingOnEnemy() {
  // A repeated report while the clip plays would otherwise start it over.
  if (_animancer->IsPlaying(droppingOnEnemy)) return;
  _animancer->Play(droppingOnEnemy).OnEnd(*this, [this] { _animancer->Play(fallingDownLoop); });
}

void PlayerAnimation::Die() { _animancer->Play(die); }

}  // namespace Skarvel::Player
