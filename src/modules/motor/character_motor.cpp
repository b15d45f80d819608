#include "modules/motor/character_motor.h"

#include <algorithm>
#include <cmath>

#include "engine/core/guard.h"
#include "engine/physics/physics_settings.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/shape_colliders.h"
#include "engine/scene/application.h"
#include "engine/scene/scene_object.h"
#include "modules/motor/motor_system.h"

namespace Motor {

using Engine::Quaternion;
using Engine::Vector3;

namespace {

/// Motions shorter than this (units) are not made.
constexpr float smallestMotion = 1e-5f;
/// A push out of an overlap that lies this little along the constraining plane (the cosine of its angle to the
/// plane) cannot be made within it, and is not tried.
constexpr float minimumPushShare = 0.1f;
/// Snapping backs off along up by as much as keeps CollisionOffset across the ground; for ground steeper than this
/// cosine of its slope (which only a controller can call stable) it backs off as if the ground were this steep.
constexpr float minimumFacing = 0.1f;

bool Finite(const Vector3& v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

}  // namespace

void CharacterMotor::Describe(Engine::Type<CharacterMotor>& type) {
  type.Field("capsuleRadius", &CharacterMotor::capsuleRadius)
      .Field("capsuleHeight", &CharacterMotor::capsuleHeight)
      .Field("capsuleYOffset", &CharacterMotor::capsuleYOffset)
      .Field("maxStableSlopeAngle", &CharacterMotor::maxStableSlopeAngle)
      .Field("groundSnapDistance", &CharacterMotor::groundSnapDistance)
      .Field("maxMovementIterations", &CharacterMotor::maxMovementIterations)
      .Field("maxDecollisionIterations", &CharacterMotor::maxDecollisionIterations)
      .Field("constrainToPlane", &CharacterMotor::constrainToPlane)
      .Field("planeNormal", &CharacterMotor::planeNormal)
      .Field("interpolate", &CharacterMotor::interpolate);
}

// Life.

void CharacterMotor::OnCreate() {
  Engine::SceneObject& object = GetSceneObject();
  auto* capsule = object.GetComponent<Engine::CapsuleCollider>();
  _capsule = capsule != nullptr ? capsule : &object.AddComponent<Engine::CapsuleCollider>();
  auto* body = object.GetComponent<Engine::Rigidbody>();
  _body = body != nullptr ? body : &object.AddComponent<Engine::Rigidbody>();
  _body->isKinematic = true;
  _body->useGravity = false;
  SetCapsuleDimensions(capsuleRadius, capsuleHeight, capsuleYOffset);
}

void CharacterMotor::OnEnable() {
  _world = &App().Service<Engine::PhysicsWorld>();
  const Engine::Transform& transform = GetTransform();
  _position = _previousPosition = _shownPosition = _planePoint = transform.Position();
  _rotation = _previousRotation = _shownRotation = transform.Rotation();
  App().Service<MotorSystem>().Add(*this);
}

void CharacterMotor::OnDisable() {
  if (auto* system = App().FindService<MotorSystem>()) system->Remove(*this);
}

void CharacterMotor::SetCapsuleDimensions(float radius, float height, float yOffset) {
  capsuleRadius = std::max(radius, 0.0f);
  capsuleHeight = std::max(height, 2 * capsuleRadius);
  capsuleYOffset = yOffset;
  if (Engine::CapsuleCollider* capsule = _capsule.Get()) {
    capsule->radius = capsuleRadius;
    capsule->height = capsuleHeight;
    capsule->direction = 1;
    capsule->center = Vector3(0, capsuleYOffset, 0);
  }
}

// Pose and directions.

Vector3 CharacterMotor::CharacterUp() const { return Engine::Math::Rotate(_rotation, Vector3(0, 1, 0)); }
Vector3 CharacterMotor::CharacterForward() const { return Engine::Math::Rotate(_rotation, Vector3(0, 0, 1)); }

bool CharacterMotor::IsStableOnNormal(const Vector3& normal) const {
  return Engine::Math::Angle(CharacterUp(), normal) <= maxStableSlopeAngle;
}

Vector3 CharacterMotor::GetDirectionTangentToSurface(const Vector3& direction, const Vector3& surfaceNormal) const {
  const Vector3 right = Engine::Math::Cross(direction, CharacterUp());
  return Engine::Math::Normalized(Engine::Math::Cross(surfaceNormal, right));
}

void CharacterMotor::ForceUnground(float seconds) { _ungroundTime = std::max(_ungroundTime, seconds); }

// The step.

template <typename F>
void CharacterMotor::Ask(std::string_view what, F&& call) {
  ICharacterController* controller = _controller.Get();
  if (controller == nullptr) return;
  Engine::Guarded(
      *Engine::ObjectOf(controller), [&] { call(*controller); }, what);
}

void CharacterMotor::Step(float deltaTime) {
  Engine::Rigidbody* body = _body.Get();
  if (_capsule.Get() == nullptr || body == nullptr) return;  // without its capsule the character stands still
  TakeUpMovedTransform();
  _filter = Filter();
  _previousPosition = _position;
  _previousRotation = _rotation;

  Ask("BeforeCharacterUpdate", [&](ICharacterController& c) { c.BeforeCharacterUpdate(deltaTime); });
  Decollide();
  ProbeGround(deltaTime);
  Ask("PostGroundingUpdate", [&](ICharacterController& c) { c.PostGroundingUpdate(deltaTime); });

  Quaternion rotation = _rotation;
  Ask("UpdateRotation", [&](ICharacterController& c) { c.UpdateRotation(rotation, deltaTime); });
  // A rotation that cannot be normalised, like a velocity that is not finite, is no instruction: no NaN may reach
  // the transform.
  const float length = glm::length(rotation);
  if (std::isfinite(length) && length > smallestMotion) _rotation = rotation / length;

  Vector3 velocity = _velocity;
  Ask("UpdateVelocity", [&](ICharacterController& c) { c.UpdateVelocity(velocity, deltaTime); });
  _velocity = Finite(velocity) ? Constrained(velocity) : Vector3(0);

  Move(_velocity * deltaTime);
  KeepToPlane();
  Ask("AfterCharacterUpdate", [&](ICharacterController& c) { c.AfterCharacterUpdate(deltaTime); });

  // The motor draws between steps itself, so that a transform moved from outside is never drawn over.
  body->interpolation = Engine::RigidbodyInterpolation::None;
  if (body->IsActiveAndEnabled()) {
    body->MovePosition(_position);
    body->MoveRotation(_rotation);
  } else {
    GetTransform().SetPosition(_position);
    GetTransform().SetRotation(_rotation);
    NoteShownPose();
  }
}

void CharacterMotor::NoteShownPose() {
  const Engine::Transform& transform = GetTransform();
  _shownPosition = transform.Position();
  _shownRotation = transform.Rotation();
}

void CharacterMotor::ShowBetweenSteps(float fraction) {
  Engine::Transform& transform = GetTransform();
  if (!interpolate || transform.Position() != _shownPosition || transform.Rotation() != _shownRotation) return;
  transform.SetPosition(glm::mix(_previousPosition, _position, fraction));
  transform.SetRotation(Engine::Math::Slerp(_previousRotation, _rotation, fraction));
  NoteShownPose();
}

void CharacterMotor::TakeUpMovedTransform() {
  const Engine::Transform& transform = GetTransform();
  const Vector3 position = transform.Position();
  const Quaternion rotation = transform.Rotation();
  if (position == _shownPosition && rotation == _shownRotation) return;
  _position = _previousPosition = _planePoint = _shownPosition = position;
  _rotation = _previousRotation = _shownRotation = rotation;
}

void CharacterMotor::Decollide() {
  Engine::CapsuleCollider& own = *_capsule;
  std::vector<const Engine::Collider*> told;  // each hears of one discrete collision a step at most
  for (int pass = 0; pass < maxDecollisionIterations; ++pass) {
    const CapsuleAt capsule = CapsuleFor(_position);
    bool pushed = false;
    for (const auto& found : _world->OverlapCapsule(capsule.bottom, capsule.top, capsule.radius, _filter)) {
      Engine::Collider* other = found.Get();
      if (other == nullptr || !Collides(*other)) continue;
      const Engine::Transform& placed = other->GetTransform();
      const auto penetration =
          _world->ComputePenetration(own, _position, _rotation, *other, placed.Position(), placed.Rotation());
      if (!penetration) continue;
      if (std::find(told.begin(), told.end(), other) == told.end()) {
        told.push_back(other);
        Ask("OnDiscreteCollisionDetected", [&](ICharacterController& c) { c.OnDiscreteCollisionDetected(*other); });
      }
      Vector3 direction = penetration->direction;
      float distance = penetration->distance + CollisionOffset;
      if (constrainToPlane) {
        // Out along the plane instead, as far as it takes to clear the same depth.
        const Vector3 along = Engine::Math::Normalized(Engine::Math::ProjectOnPlane(direction, planeNormal));
        const float share = Engine::Math::Dot(along, direction);
        if (share < minimumPushShare) continue;
        direction = along;
        distance /= share;
      }
      // Out of other, but no further than what lies beyond lets it go: a pusher never drives it through a wall.
      const auto blocked = Sweep(_position, direction, distance + CollisionOffset, other);
      const float travel = blocked ? std::clamp(blocked->distance, 0.0f, distance) : distance;
      if (travel <= smallestMotion) continue;
      _position += direction * travel;
      if (blocked) _position += Clearance(*blocked, direction, travel);
      pushed = true;
    }
    if (!pushed) break;
  }
}

void CharacterMotor::ProbeGround(float deltaTime) {
  _lastGrounding = _grounding;
  _grounding = GroundingReport{};
  _grounding.groundNormal = CharacterUp();
  if (MustUnground()) {
    _ungroundTime -= deltaTime;
    _grounding.snappingPrevented = true;
    return;
  }
  _ungroundTime = 0;
  const float reach =
      _lastGrounding.isStableOnGround ? std::max(groundSnapDistance, GroundProbeDistance) : GroundProbeDistance;
  const auto hit = Sweep(_position, -CharacterUp(), reach + CollisionOffset);
  if (!hit) return;
  HitStabilityReport report = Judge(*hit);
  _grounding.foundAnyGround = true;
  _grounding.isStableOnGround = report.isStable;
  _grounding.groundNormal = hit->normal;
  _grounding.groundPoint = hit->point;
  _grounding.groundCollider = hit->collider;
  if (report.isStable) {
    const float facing = std::max(Engine::Math::Dot(CharacterUp(), hit->normal), minimumFacing);
    _position -= CharacterUp() * (hit->distance - CollisionOffset / facing);
  }
  Ask("OnGroundHit", [&](ICharacterController& c) { c.OnGroundHit(*hit->collider, hit->normal, hit->point, report); });
}

void CharacterMotor::Move(Vector3 displacement) {
  _planes.clear();
  for (int i = 0; i < maxMovementIterations; ++i) {
    const float length = glm::length(displacement);
    if (length <= smallestMotion) return;
    const Vector3 direction = displacement / length;
    const auto hit = Sweep(_position, direction, length + CollisionOffset);
    if (!hit) {
      _position += displacement;
      return;
    }
    const float travel = std::clamp(hit->distance, 0.0f, length);
    _position += direction * travel + Clearance(*hit, direction, travel);
    displacement = direction * (length - travel);

    HitStabilityReport report = Judge(*hit);
    Ask("OnMovementHit",
        [&](ICharacterController& c) { c.OnMovementHit(*hit->collider, hit->normal, hit->point, report); });
    const Vector3 normal = ObstructionNormal(hit->normal, report.isStable);

    // What is left slides along the obstruction, and along the crease where it meets one slid along before.
    displacement -= normal * std::min(Engine::Math::Dot(displacement, normal), 0.0f);
    for (auto earlier = _planes.rbegin(); earlier != _planes.rend(); ++earlier) {
      if (Engine::Math::Dot(displacement, *earlier) >= -smallestMotion) continue;
      const Vector3 crease = Engine::Math::Normalized(Engine::Math::Cross(*earlier, normal));
      displacement = crease * Engine::Math::Dot(displacement, crease);
      const bool cornered = std::any_of(_planes.begin(), _planes.end(), [&](const Vector3& plane) {
        return Engine::Math::Dot(displacement, plane) < -smallestMotion;
      });
      if (cornered) displacement = Vector3(0);
      break;
    }
    _planes.push_back(normal);
    _velocity -= normal * std::min(Engine::Math::Dot(_velocity, normal), 0.0f);
  }
}

Vector3 CharacterMotor::Clearance(const Engine::RaycastHit& hit, const Vector3& direction, float travel) const {
  // Away from the surface rather than back along the motion: a grazing motion backed off would undo itself, and
  // the gap it kept would shrink step by step until the capsule stuck to the surface.
  const float gap = (hit.distance - travel) * std::max(-Engine::Math::Dot(direction, hit.normal), 0.0f);
  return Constrained(hit.normal * std::max(CollisionOffset - gap, 0.0f));
}

HitStabilityReport CharacterMotor::Judge(const Engine::RaycastHit& hit) {
  HitStabilityReport report{IsStableOnNormal(hit.normal)};
  Ask("ProcessHitStabilityReport", [&](ICharacterController& c) {
    c.ProcessHitStabilityReport(*hit.collider, hit.normal, hit.point, _position, _rotation, report);
  });
  return report;
}

Vector3 CharacterMotor::ObstructionNormal(const Vector3& normal, bool stable) const {
  Vector3 obstruction = normal;
  if (!stable && _grounding.isStableOnGround) {
    // Seen from stable ground, a slope too steep to stand on is a wall: it is not climbed.
    const Vector3 flat = Engine::Math::Normalized(Engine::Math::ProjectOnPlane(obstruction, CharacterUp()));
    if (flat != Vector3(0)) obstruction = flat;
  }
  if (constrainToPlane) {
    // Within the plane, a surface blocks only as its trace in the plane does.
    const Vector3 traced = Engine::Math::Normalized(Engine::Math::ProjectOnPlane(obstruction, planeNormal));
    if (traced != Vector3(0)) obstruction = traced;
  }
  return obstruction;
}

// Queries.

CharacterMotor::CapsuleAt CharacterMotor::CapsuleFor(const Vector3& position) const {
  const Engine::ColliderShape shape = _capsule->Shape(position, _rotation, GetTransform().LossyScale());
  const auto [bottom, top] = shape.CapsulePoints();
  return CapsuleAt{bottom, top, shape.radius};
}

Engine::QueryFilter CharacterMotor::Filter() const {
  Engine::QueryFilter filter;
  filter.layerMask = App().Service<Engine::PhysicsSettings>().CollisionMask(GetSceneObject().Layer());
  filter.triggers = Engine::QueryTriggers::Ignore;
  filter.ignoreBody = _body.Get();
  filter.ignoreCollider = _capsule.Get();
  return filter;
}

bool CharacterMotor::Collides(const Engine::Collider& collider) {
  bool valid = true;
  Ask("IsColliderValidForCollisions",
      [&](ICharacterController& c) { valid = c.IsColliderValidForCollisions(collider); });
  return valid;
}

std::optional<Engine::RaycastHit> CharacterMotor::Sweep(const Vector3& position, const Vector3& direction,
                                                        float distance, const Engine::Collider* skip) {
  const CapsuleAt capsule = CapsuleFor(position);
  auto usable = [&](const Engine::RaycastHit& hit) {
    const Engine::Collider* collider = hit.collider.Get();
    return collider != nullptr && collider != skip && Collides(*collider);
  };
  auto nearest = _world->CapsuleCast(capsule.bottom, capsule.top, capsule.radius, direction, distance, _filter);
  if (!nearest || usable(*nearest)) return nearest;
  // Only when the nearest is refused are the others wanted.
  for (auto& hit : _world->CapsuleCastAll(capsule.bottom, capsule.top, capsule.radius, direction, distance, _filter)) {
    if (usable(hit)) return std::move(hit);
  }
  return std::nullopt;
}

Vector3 CharacterMotor::Constrained(const Vector3& motion) const {
  return constrainToPlane ? Engine::Math::ProjectOnPlane(motion, planeNormal) : motion;
}

void CharacterMotor::KeepToPlane() {
  if (!constrainToPlane) return;
  const Vector3 normal = Engine::Math::Normalized(planeNormal);
  _position -= normal * Engine::Math::Dot(_position - _planePoint, normal);
}

}  // namespace Motor
