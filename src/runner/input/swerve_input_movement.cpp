/*
 * Turns the horizontal part of SwerveInput's factor into a sideways step for the target, and keeps
 * that step for SideMove(). The run signals only switch _canMove; the work is done in OnFrame.
 * Subscriptions last from OnEnable to OnDisable, so both lists must name the same signals and
 * handlers.
 */
#include "runner/input/swerve_input_movement.h"

#include "engine/scene/scene_object.h"
#include "runner/signals/runner_signals.h"

namespace Ostwick::Runner {

void SwerveInputMovement::Describe(Engine::Type<SwerveInputMovement>& type) {
  type.Field("target", &SwerveInputMovement::target)
      .Field("moveStrength", &SwerveInputMovement::moveStrength)
      .Field("deltaMoveMax", &SwerveInputMovement::deltaMoveMax)
      .Field("moveMax", &SwerveInputMovement::moveMax)
      .Inject(&SwerveInputMovement::_swerveInput)
      .Inject(&SwerveInputMovement::_signalBus);
}

void SwerveInputMovement::OnEnable() {
  _signalBus->Subscribe<RunnerSignals::StartRunSignal>(this, &SwerveInputMovement::StartMove);
  _signalBus->Subscribe<RunnerSignals::BonusReachedSignal>(this, &SwerveInputMovement::StopMove);
  _signalBus->Subscribe<RunnerSignals::StopRunSignal>(this, &SwerveInputMovement::StopMove);
}

void SwerveInputMovement::OnDisable() {
  _signalBus->Unsubscribe<RunnerSignals::StartRunSignal>(this, &SwerveInputMovement::StartMove);
  _signalBus->Unsubscribe<RunnerSignals::BonusReachedSignal>(this, &SwerveInputMovement::StopMove);
  _signalBus->Unsubscribe<RunnerSignals::StopRunSignal>(this, &SwerveInputMovement::StopMove);
}

void SwerveInputMovement::StartMove() { _canMove = true; }

void SwerveInputMovement::StopMove() { _canMove = false; }

void SwerveInputMovement::OnFrame() {
  if (!_canMove) return;
  // The bound applies before frame time: a factor of 30 times strength 2 is 60, cut to 50, which
  // over 0.02 s moves 1 unit.
  const float step = Engine::Math::Clamp(_swerveInput->MoveFactor().x * moveStrength, -deltaMoveMax, deltaMoveMax);
  _sideMove = step * DeltaTime();
  Engine::Transform& own = GetTransform();
  const float x = own.LocalPosition().x;
  // Shortens the step to end on the lane's edge: from x 1.5 with moveMax 2, a step of 0.8 becomes
  // 0.5.
  if (x + _sideMove > moveMax || x + _sideMove < -moveMax) {
    _sideMove = (x + _sideMove < -moveMax ? -moveMax : moveMax) - x;
  }
  target->GetTransform().Translate(Engine::Vector3(_sideMove, 0, 0));
  // Read again after the move, since the target may be this object; the clamp then holds it in the
  // lane.
  Engine::Vector3 position = own.LocalPosition();
  position.x = Engine::Math::Clamp(position.x, -moveMax, moveMax);
  own.SetLocalPosition(position);
}

}  // namespace Ostwick::Runner
