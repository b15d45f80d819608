// The joints of BulletScene: character joints built as constraints between bodies, with their limits.
#include <BulletDynamics/ConstraintSolver/btGeneric6DofSpring2Constraint.h>
#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <cmath>

#include "engine/physics/bullet_scene.h"
#include "engine/physics/character_joint.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/scene_object.h"

namespace Engine::PhysicsDetail {

namespace {

/// The first swing of a joint stays below this (degrees): its frame's middle angle cannot reach 90.
constexpr float widestSwing = 85;
/// The share of a joint's error the solver takes out at each step (the library's default of 0.2 lets a hard landing
/// bend limbs well past their limits).
constexpr float jointStiffness = 0.8f;

/// A turn whose X axis is axis and whose Y axis is swingAxis, made square to it.
Quaternion JointBasis(const Vector3& axis, const Vector3& swingAxis) {
  Vector3 x = Math::Normalized(axis);
  if (x == Vector3(0)) x = Vector3(1, 0, 0);
  Vector3 y = Math::Normalized(swingAxis - x * Math::Dot(swingAxis, x));
  if (y == Vector3(0)) y = Math::Normalized(Math::Cross(std::abs(x.y) < 0.9f ? Vector3(0, 1, 0) : Vector3(1, 0, 0), x));
  const Vector3 z = Math::Cross(x, y);
  return glm::normalize(glm::quat_cast(glm::mat3(x, y, z)));
}

}  // namespace

void BulletScene::SyncJoints() {
  for (auto& [id, record] : _joints) {
    CharacterJoint* joint = record->joint.Get();
    if (joint == nullptr) continue;
    BodyRecord* own = BodyOn(joint->GetSceneObject());
    Rigidbody* target = joint->connectedBody.Get();
    BodyRecord* connected = nullptr;
    if (target != nullptr) {
      auto found = _bodies.find(target->_physicsId);
      if (found != _bodies.end() && found->second->rigidbody.Get() == target) connected = found->second.get();
    }
    const bool ready = own != nullptr && own->body &&
                       (target == nullptr || (connected != nullptr && connected->body)) && connected != own;
    const bool links = !joint->enableCollision && connected != nullptr;
    if (record->constraint &&
        (!ready || own != record->own || connected != record->connected || links != record->linksBodies)) {
      RemoveConstraint(*record);
    }
    const std::uint64_t wanted = target != nullptr ? target->_physicsId : 0;
    if (record->frameOwn && wanted != record->connectedId) {
      // Hung from another body: the frames are taken again, against it.
      record->frameOwn.reset();
      record->frameConnected.reset();
    }
    if (!record->constraint && ready) BuildConstraint(*record, *own, connected);
    if (record->constraint) ApplyLimits(*record);
  }
}

void BulletScene::BuildConstraint(JointRecord& record, BodyRecord& own, BodyRecord* connected) {
  const CharacterJoint& joint = *record.joint;
  if (!record.frameOwn) {
    const Pose ownPose = SimulatedPose(own);
    const Pose local{joint.anchor * joint.GetTransform().LossyScale(), JointBasis(joint.axis, joint.swingAxis)};
    const Pose world = ownPose * local;
    record.frameOwn = local;
    record.frameConnected = connected != nullptr ? SimulatedPose(*connected).Inverse() * world : world;
    record.connectedId = connected != nullptr ? connected->rigidbody->_physicsId : 0;
  }
  // Both frames are taken together, above, the first time.
  const Pose ownFrame = record.frameOwn.value_or(Pose{});
  const Pose connectedFrame = record.frameConnected.value_or(Pose{});
  const btTransform frameOwn = ToBullet(Pose{-own.centerOfMass} * ownFrame);
  const btTransform frameConnected =
      ToBullet(connected != nullptr ? Pose{-connected->centerOfMass} * connectedFrame : connectedFrame);
  btRigidBody& anchorBody = connected != nullptr ? *connected->body : btTypedConstraint::getFixedBody();
  auto constraint =
      std::make_unique<btGeneric6DofSpring2Constraint>(anchorBody, *own.body, frameConnected, frameOwn, RO_XYZ);
  constraint->setLinearLowerLimit(btVector3(0, 0, 0));
  constraint->setLinearUpperLimit(btVector3(0, 0, 0));
  for (int axis = 0; axis < 6; ++axis) constraint->setParam(BT_CONSTRAINT_STOP_ERP, jointStiffness, axis);
  record.constraint = std::move(constraint);
  record.own = &own;
  record.connected = connected;
  ApplyLimits(record);
  record.linksBodies = !joint.enableCollision && connected != nullptr;
  _world->addConstraint(record.constraint.get(), record.linksBodies);
  if (record.linksBodies) {
    own.linked.push_back(connected->id);
    connected->linked.push_back(own.id);
    // Pairs formed before the joint would go on pushing the two apart.
    _world->refreshBroadphaseProxy(own.body.get());
    _world->refreshBroadphaseProxy(connected->body.get());
  }
}

void BulletScene::RemoveConstraint(JointRecord& record) {
  if (record.constraint) {
    _world->removeConstraint(record.constraint.get());
    record.constraint.reset();
  }
  if (record.linksBodies && record.own != nullptr && record.connected != nullptr) {
    auto unlink = [&](BodyRecord& body, std::uint64_t other) {
      auto found = std::find(body.linked.begin(), body.linked.end(), other);
      if (found != body.linked.end()) body.linked.erase(found);
      if (body.body) _world->refreshBroadphaseProxy(body.body.get());
    };
    unlink(*record.own, record.connected->id);
    unlink(*record.connected, record.own->id);
  }
  record.linksBodies = false;
  record.own = nullptr;
  record.connected = nullptr;
}

void BulletScene::ApplyLimits(JointRecord& record) {
  const CharacterJoint& joint = *record.joint;
  auto& constraint = static_cast<btGeneric6DofSpring2Constraint&>(*record.constraint);
  const float low = std::min(joint.lowTwistLimit, joint.highTwistLimit) * Math::Deg2Rad;
  const float high = std::max(joint.lowTwistLimit, joint.highTwistLimit) * Math::Deg2Rad;
  const float swing1 = std::clamp(joint.swing1Limit, 0.0f, widestSwing) * Math::Deg2Rad;
  const float swing2 = std::clamp(joint.swing2Limit, 0.0f, 180.0f) * Math::Deg2Rad;
  constraint.setAngularLowerLimit(btVector3(low, -swing1, -swing2));
  constraint.setAngularUpperLimit(btVector3(high, swing1, swing2));
}

}  // namespace Engine::PhysicsDetail
