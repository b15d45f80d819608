/*
 * Turns stored input into velocity and rotation for the character motor. SetInputs, RequestJump,
 * ForceJump and AddVelocity only record what is wanted; the motor's calls act on it later.
 * UpdateVelocity settles ground or air movement first, then adds the kicks, then decides the jump,
 * and AfterCharacterUpdate closes the step by expiring old requests and renewing the right to
 * jump. The jump flags and the two timers carry this from step to step, so their order of updates
 * matters.
 */
#include "gameplay/player/skarv_mover.h"

#include <cmath>

#include "engine/core/guard.h"
#include "engine/scene/application.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"

namespace Skarvel::Player {

using Engine::Quaternion;
using Engine::Vector3;
namespace Math = Engine::Math;

namespace {

/// Below this squared length a direction is taken for none: the single-precision epsilon.
constexpr float sqrEpsilon = std::numeric_limits<float>::epsilon();

/// v less its part along normal; v itself when normal is too short to say.
Vector3 RemoveAlong(const Vector3& v, const Vector3& normal) {
  // Dividing by the squared length lets normal have any length: (3, -4, 0) against (0, -30, 0)
  // gives 120 / 900, which takes away (0, -4, 0) and leaves (3, 0, 0).
  const float squared = Math::Dot(normal, normal);
  if (squared < sqrEpsilon) return v;
  return v - normal * (Math::Dot(v, normal) / squared);
}

/// v's part along direction; zero when direction is too short to say.
Vector3 Project(const Vector3& v, const Vector3& direction) {
  const float squared = Math::Dot(direction, direction);
  if (squared < sqrEpsilon) return Vector3(0);
  return direction * (Math::Dot(v, direction) / squared);
}

/// Turns from toward to by the share t of the angle between them, and blends their lengths likewise.
Vector3 SlerpVector(const Vector3& from, const Vector3& to, float t) {
  t = Math::Clamp01(t);
  const float fromLength = Math::Magnitude(from);
  const float toLength = Math::Magnitude(to);
  // A vector near zero has no direction to turn, so the two are blended in a straight line.
  if (fromLength <= Math::NormalizeEpsilon || toLength <= Math::NormalizeEpsilon) return Math::Lerp(from, to, t);
  const Vector3 a = from / fromLength;
  const Vector3 b = to / toLength;
  const float cosine = Math::Clamp(Math::Dot(a, b), -1.0f, 1.0f);
  Vector3 axis = Math::Cross(a, b);
  if (Math::Magnitude(axis) <= Math::NormalizeEpsilon) {
    // Parallel vectors span no rotation axis, and only the length is left to blend.
    if (cosine > 0) return a * Math::LerpUnclamped(fromLength, toLength, t);
    // Opposite directions: any axis across them turns one into the other.
    axis = Math::Cross(a, std::abs(a.y) < 0.9f ? Vector3(0, 1, 0) : Vector3(1, 0, 0));
  }
  const float degrees = std::acos(cosine) * Math::Rad2Deg * t;
  return Math::Rotate(Math::AngleAxis(degrees, axis), a) * Math::LerpUnclamped(fromLength, toLength, t);
}

void Raise(const Engine::Object& owner, Engine::Event<>& event, std::string_view name) {
  Engine::Guarded(
      owner, [&] { event.Raise(); }, name);
}

}  // namespace

void SkarvMover::Describe(Engine::Type<SkarvMover>& type) {
  type.Field("Motor", &SkarvMover::Motor)
      .Field("MaxStableMoveSpeed", &SkarvMover::MaxStableMoveSpeed)
      .Field("StableMovementSharpness", &SkarvMover::StableMovementSharpness)
      .Field("OrientationSharpness", &SkarvMover::OrientationSharpness)
      .Field("MaxAirMoveSpeed", &SkarvMover::MaxAirMoveSpeed)
      .Field("AirAccelerationSpeed", &SkarvMover::AirAccelerationSpeed)
      .Field("Drag", &SkarvMover::Drag)
      .Field("AllowJumpingWhenSliding", &SkarvMover::AllowJumpingWhenSliding)
      .Field("JumpSpeed", &SkarvMover::JumpSpeed)
      .Field("JumpPreGroundingGraceTime", &SkarvMover::JumpPreGroundingGraceTime)
      .Field("JumpPostGroundingGraceTime", &SkarvMover::JumpPostGroundingGraceTime)
      .Field("Gravity", &SkarvMover::Gravity)
      .Field("maxFallVelocity", &SkarvMover::maxFallVelocity)
      .Field("landEffect", &SkarvMover::landEffect)
      .Field("landClip", &SkarvMover::landClip)
      .Inject(&SkarvMover::_levelManager)
      .Inject(&SkarvMover::_soundManager)
      .Inject(&SkarvMover::_hapticsManager);
}

void SkarvMover::OnStart() { Motor->SetController(Engine::Ref<::Motor::ICharacterController>(this)); }

void SkarvMover::SetInputs(const PlayerCharacterInputs& inputs) {
  Vector3 moveInput(inputs.MoveAxisRight, 0, inputs.MoveAxisForward);
  const float squared = Math::Dot(moveInput, moveInput);
  // Only input longer than 1 is shortened: 6 to the right becomes 1, while 0.5 stays 0.5 and gives
  // half speed.
  if (squared > 1) moveInput /= std::sqrt(squared);

  const Vector3 up = Motor->CharacterUp();
  // The rotation is applied as it stands, unnormalised: one of all zeros leaves the direction as it is.
  Vector3 planar = Math::Normalized(RemoveAlong(inputs.CameraRotation * Vector3(0, 0, 1), up));
  // A camera looking straight along the character's up has no forward part in the plane, so its
  // own up direction serves as forward.
  if (planar == Vector3(0)) planar = Math::Normalized(RemoveAlong(inputs.CameraRotation * Vector3(0, 1, 0), up));

  _moveInputVector = Math::Rotate(Math::LookRotation(planar, up), moveInput);
  _lookInputVector = planar;
  if (inputs.Tap) MarkJumpRequested();
}

void SkarvMover::RequestJump() {
  if (MayRequestJump()) MarkJumpRequested();
}

void SkarvMover::ForceJump() {
  _forceJumpRequested = true;
  RequestJump();
}

void SkarvMover::AddVelocity(const Vector3& velocity) { _internalVelocityAdd += velocity; }

bool SkarvMover::MayRequestJump() const { return !_levelManager->LevelCompleted() && _levelManager->LevelRunning(); }

void SkarvMover::MarkJumpRequested() {
  _timeSinceJumpRequested = 0;
  _jumpRequested = true;
}

bool SkarvMover::OnJumpGround() const {
  const ::Motor::GroundingReport& grounding = Motor->Grounding();
  return AllowJumpingWhenSliding ? grounding.foundAnyGround : grounding.isStableOnGround;
}

void SkarvMover::UpdateRotation(Quaternion& rotation, float deltaTime) {
  // The look direction is zero until the first SetInputs, and the rotation is then left alone. The
  // negated test also stops a sharpness that is not a number.
  if (_lookInputVector == Vector3(0) || !(OrientationSharpness > 0)) return;
  const ::Motor::CharacterMotor& motor = *Motor;
  // The exponential share makes the turn independent of the step length: sharpness 10 over 0.02 s
  // covers 1 - exp(-0.2), about 18% of the remaining angle.
  const Vector3 smoothed = Math::Normalized(
      SlerpVector(motor.CharacterForward(), _lookInputVector, 1 - std::exp(-OrientationSharpness * deltaTime)));
  rotation = Math::LookRotation(smoothed, motor.CharacterUp());
}

void SkarvMover::UpdateVelocity(Vector3& velocity, float deltaTime) {
  ::Motor::CharacterMotor& motor = *Motor;
  const ::Motor::GroundingReport& grounding = motor.Grounding();
  const Vector3 up = motor.CharacterUp();

  if (grounding.isStableOnGround) {
    // The previous grounding is compared so that landing is handled once, on the first stable
    // step.
    if (!motor.LastGrounding().isStableOnGround) Land();
    if (App().GetPointer().IsDown() && MayRequestJump()) MarkJumpRequested();

    // Bends the velocity along the surface but keeps its full length, so a change of slope costs
    // no speed.
    velocity = motor.GetDirectionTangentToSurface(velocity, grounding.groundNormal) * Math::Magnitude(velocity);
    const Vector3 inputRight = Math::Cross(_moveInputVector, up);
    // Follows the slope without losing input strength: for up (0, 1, 0), input (1, 0, 0) and
    // normal (-0.6, 0.8, 0) the direction is (0.8, 0.6, 0), and at speed 10 the target is (8, 6,
    // 0).
    const Vector3 target = Math::Normalized(Math::Cross(grounding.groundNormal, inputRight)) *
                           Math::Magnitude(_moveInputVector) * MaxStableMoveSpeed;
    velocity = Math::Lerp(velocity, target, 1 - std::exp(-StableMovementSharpness * deltaTime));
  } else {
    if (_currentVelocity.y < 0) Raise(*this, OnFalling, "OnFalling");

    Vector3 target = _moveInputVector * MaxAirMoveSpeed;
    if (grounding.foundAnyGround) {
      // Ground too steep to stand on: air control may not push into it.
      const Vector3 obstruction = Math::Normalized(Math::Cross(Math::Cross(up, grounding.groundNormal), up));
      // The part along the obstruction goes in both senses, toward the slope and away from it;
      // steering across it remains.
      target = RemoveAlong(target, obstruction);
    }
    // Without its part along gravity the difference cannot brake or speed up the fall.
    const Vector3 diff = RemoveAlong(target - velocity, Gravity);
    velocity.x += diff.x * AirAccelerationSpeed * deltaTime;
    velocity.z += diff.z * AirAccelerationSpeed * deltaTime;
    // The clamp precedes gravity and drag, so with the defaults a 0.02 s step at the limit ends
    // near -100.4.
    velocity.y = Math::Clamp(velocity.y + diff.y * AirAccelerationSpeed * deltaTime, -maxFallVelocity, maxFallVelocity);
    velocity += Gravity * deltaTime;
    // The divisor is at least 1 for any drag of zero or more, so drag slows the motion but cannot
    // reverse it.
    velocity *= 1 / (1 + Drag * deltaTime);
    // Stored before kicks and jumps are added, so CurrentVelocity does not include those of this
    // step.
    _currentVelocity = velocity;
  }

  // Added after both branches, so neither the ground blend nor the fall limit weakens the kick in
  // this step.
  if (Math::Dot(_internalVelocityAdd, _internalVelocityAdd) > 0) {
    velocity += _internalVelocityAdd;
    _internalVelocityAdd = Vector3(0);
  }

  // Cleared before the early returns, so AfterCharacterUpdate sees a jump of this step only.
  _jumpedThisFrame = false;
  _timeSinceJumpRequested += deltaTime;
  if (!_jumpRequested) return;
  // The timer is still 0 in the first step after leaving the ground, so even a grace time of 0
  // allows a jump there.
  const bool canJump = !_jumpConsumed && (OnJumpGround() || _timeSinceLastAbleToJump <= JumpPostGroundingGraceTime);
  // A refused request stays set; AfterCharacterUpdate decides how long it lives.
  if (!canJump && !_forceJumpRequested) return;

  _forceJumpRequested = false;
  Raise(*this, OnJump, "OnJump");
  // Steep ground throws the character off along its normal; stable ground and open air use up. A
  // jump along up at speed 10 turns (3, -8, 0) into (3, 10, 0).
  const Vector3 direction = grounding.foundAnyGround && !grounding.isStableOnGround ? grounding.groundNormal : up;
  motor.ForceUnground(0.1f);
  // The vertical speed is replaced, not added to.
  velocity += direction * JumpSpeed - Project(velocity, up);
  _jumpRequested = false;
  _jumpConsumed = true;
  _jumpedThisFrame = true;
}

void SkarvMover::AfterCharacterUpdate(float deltaTime) {
  // UpdateVelocity has already added this step's time, so with a grace time of 0 an unmet request
  // is dropped after one step.
  if (_jumpRequested && _timeSinceJumpRequested > JumpPreGroundingGraceTime) _jumpRequested = false;
  if (OnJumpGround()) {
    // The ground can still be reported in the step of the jump itself; renewing the right there
    // would permit a second jump at once.
    if (!_jumpedThisFrame) _jumpConsumed = false;
    _timeSinceLastAbleToJump = 0;
  } else {
    _timeSinceLastAbleToJump += deltaTime;
  }
}

void SkarvMover::Land() {
  Raise(*this, OnLand, "OnLand");
  // Where this step has the character, not the pose drawn between steps.
  const Vector3 position = Motor->Position();
  if (Engine::ParticleSystem* effect = landEffect.Get()) {
    // Once unparented, the effect stays at the landing point while the character moves on.
    effect->GetSceneObject().SetParent(nullptr);
    effect->GetTransform().SetPosition(position);
    effect->Play();
  }
  _soundManager->Spawn(landClip, position, 1, 1);
  _hapticsManager->PlayHapticImpact(Vexmoor::Native::HapticImpactType::Light);
}

}  // namespace Skarvel::Player
