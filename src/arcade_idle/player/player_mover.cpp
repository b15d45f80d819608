/*
 * Answers the motor from a direction and a speed that arrive by events: the signal bus brings the
 * last input, the speed stat its latest value. Each step turns the player part of the way to the
 * direction and builds the velocity from zero, so neither walking nor gravity carries over from
 * the step before.
 */
#include "arcade_idle/player/player_mover.h"

#include "arcade_idle/player/player_tile_sensor.h"
#include "arcade_idle/stats/stat.h"

namespace ArcadeIdle::Player {

using Engine::Vector3;
using Signals::PlayerSignals;
namespace Math = Engine::Math;

namespace {

/// A direction with a squared length below this is none.
constexpr float noDirection = 1e-10f;

bool IsZero(const Vector3& direction) { return Math::Dot(direction, direction) < noDirection; }

}  // namespace

void PlayerMover::Describe(Engine::Type<PlayerMover>& type) {
  type.Field("motor", &PlayerMover::motor)
      .Field("tileSensor", &PlayerMover::tileSensor)
      .Field("turnSpeed", &PlayerMover::turnSpeed)
      .Field("speedStat", &PlayerMover::speedStat)
      .Field("gravity", &PlayerMover::gravity)
      .Inject(&PlayerMover::_signalBus);
}

void PlayerMover::OnCreate() {
  motor->SetController(Engine::Ref<::Motor::ICharacterController>(this));
  // Read here so that the player has a speed before the stat's first update.
  _currentMoveSpeed = speedStat->CurrentValue();
}

void PlayerMover::OnEnable() {
  _signalBus->Subscribe<PlayerSignals::PlayerInputSignal>(this, &PlayerMover::UpdateMoveDir);
  WhileEnabled(speedStat->OnUpdate, &PlayerMover::SetSpeedToStat);
}

void PlayerMover::OnDisable() {
  if (_signalBus) _signalBus->Unsubscribe<PlayerSignals::PlayerInputSignal>(this, &PlayerMover::UpdateMoveDir);
}

void PlayerMover::UpdateMoveDir(const PlayerSignals::PlayerInputSignal& signal) { _moveDir = signal.MoveDirection; }

void PlayerMover::SetSpeedToStat(Stats::Stat& stat) { _currentMoveSpeed = stat.CurrentValue(); }

bool PlayerMover::IsPlayerMoving() const { return !IsZero(_moveDir); }

void PlayerMover::UpdateRotation(Engine::Quaternion& rotation, float /*deltaTime*/) {
  // A zero direction gives no facing to turn to, so the player keeps its own. Otherwise, at a
  // turnSpeed of 10 and a step of 0.02, a fifth of the remaining turn is taken.
  if (IsZero(_moveDir)) return;
  // The engine's delta time, which inside the physics step is the step.
  rotation = Math::Slerp(rotation, Math::LookRotation(_moveDir, Vector3(0, 1, 0)), turnSpeed * DeltaTime());
}

void PlayerMover::UpdateVelocity(Vector3& velocity, float deltaTime) {
  velocity = Vector3(0);
  if (tileSensor->HasIncomingTile()) {
    // With a direction of length 1, a speed of 300, a friction of 50 and a step of 0.02 this gives
    // 6 - 1 = 5. With no tile ahead only gravity is left.
    velocity = _moveDir * (_currentMoveSpeed * deltaTime) - _moveDir * (_frictionSpeed * deltaTime);
  }
  velocity += gravity * deltaTime;
}

}  // namespace ArcadeIdle::Player
