// One step of BulletScene: commands taken up, sweeps, the simulation, poses written back and touches read.
#include <btBulletDynamicsCommon.h>

#include <algorithm>

#include "engine/physics/bullet_scene.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/scene_object.h"

namespace Engine::PhysicsDetail {

namespace {

/// Solid colliders closer than this (units) count as touching, so that resting contacts do not flicker.
constexpr float contactOffset = 0.02f;
/// How far a fast body that would have passed through something is left inside it (units).
constexpr float stopDepth = 0.002f;

}  // namespace

void BulletScene::ApplyCommands(float step) {
  for (auto& [id, record] : _bodies) {
    if (!record->body) continue;
    Rigidbody& rigidbody = *record->rigidbody;
    btRigidBody& body = *record->body;
    const Pose before = SimulatedPose(*record);
    record->moved = rigidbody._movePosition || rigidbody._moveRotation;
    if (record->moved) {
      const Pose target{rigidbody._movePosition.value_or(before.position),
                        rigidbody._moveRotation.value_or(before.rotation)};
      const btTransform placed = ToBullet(target * Pose{record->centerOfMass});
      body.setWorldTransform(placed);
      if (!record->kinematic) body.setInterpolationWorldTransform(placed);
      rigidbody._movePosition.reset();
      rigidbody._moveRotation.reset();
    }
    record->previous = record->kinematic ? before : SimulatedPose(*record);
    if (!record->kinematic) {
      const Vector3 linearFactor = FromBullet(body.getLinearFactor());
      const Vector3 angularFactor = FromBullet(body.getAngularFactor());
      Vector3 velocity = rigidbody._velocitySet ? rigidbody._velocity : FromBullet(body.getLinearVelocity());
      Vector3 turning =
          rigidbody._angularVelocitySet ? rigidbody._angularVelocity : FromBullet(body.getAngularVelocity());
      const float mass = record->appliedMass;
      velocity += (rigidbody._force / mass + rigidbody._acceleration) * step + rigidbody._impulse / mass +
                  rigidbody._velocityChange;
      velocity *= linearFactor / (1 + std::max(rigidbody.drag, 0.0f) * step);
      turning *= angularFactor / (1 + std::max(rigidbody.angularDrag, 0.0f) * step);
      body.setLinearVelocity(ToBullet(velocity));
      body.setAngularVelocity(ToBullet(turning));
    }
    rigidbody._velocitySet = false;
    rigidbody._angularVelocitySet = false;
    rigidbody._force = rigidbody._acceleration = rigidbody._impulse = rigidbody._velocityChange = Vector3(0);
  }
}

void BulletScene::FollowBodies() {
  for (auto& [id, record] : _bodies) {
    if (!record->body || record->triggers.empty()) continue;
    const Pose pose = SimulatedPose(*record);
    for (ColliderRecord* trigger : record->triggers) {
      const Pose placed = pose * trigger->local;
      if (!(placed == trigger->world)) PlaceObject(*trigger, placed);
    }
  }
}

std::vector<Touch> BulletScene::Sweep() {
  std::map<std::pair<std::uint64_t, std::uint64_t>, Touch> found;
  for (auto& [id, record] : _colliders) {
    if (!record->placed || (!record->object && !(record->body && record->body->body))) {
      record->swept.reset();
      continue;
    }
    const Pose now = record->object ? record->world : SimulatedPose(*record->body) * record->local;
    const std::optional<Pose> last = record->swept;
    if (last && record->motion != Motion::Still &&
        Math::Distance(last->position, now.position) > record->shape.Thickness()) {
      SweepCollider(*record, *last, now, found);
    }
    record->swept = now;
  }
  std::vector<Touch> touches;
  touches.reserve(found.size());
  for (auto& [key, touch] : found) touches.push_back(std::move(touch));
  return touches;
}

namespace {

/// Calls the library's single-object sweep for each object the broadphase finds within bounds, as its own world
/// sweep does for each it finds along a ray.
struct SweepCandidates final : btBroadphaseAabbCallback {
  SweepCandidates(const btConvexShape& shape, const btTransform& from, const btTransform& to,
                  btCollisionWorld::ConvexResultCallback& callback)
      : shape(&shape), from(&from), to(&to), callback(&callback) {}

  bool process(const btBroadphaseProxy* proxy) override {
    if (callback->m_closestHitFraction == 0) return false;
    auto* object = static_cast<btCollisionObject*>(proxy->m_clientObject);
    if (callback->needsCollision(object->getBroadphaseHandle())) {
      btCollisionWorld::objectQuerySingle(shape, *from, *to, object, object->getCollisionShape(),
                                          object->getWorldTransform(), *callback, 0);
    }
    return true;
  }

  const btConvexShape* shape;
  const btTransform* from;
  const btTransform* to;
  btCollisionWorld::ConvexResultCallback* callback;
};

/// Sweeps shape from one pose to another, like the world's own sweep, but finds what lies on the way by the bounds of
/// the whole motion rather than by a ray widened by the shape: for the short motions of one step, among the many
/// colliders of a level, that costs a fraction as much. Every object the ray would find lies within those bounds, but
/// they come in another order: this serves only callbacks that gather every hit or keep the earliest.
void SweepByBounds(btCollisionWorld& world, const btConvexShape& shape, const btTransform& from, const btTransform& to,
                   btCollisionWorld::ConvexResultCallback& callback) {
  // The shape's bounds over its turn between the poses, about its own origin, as the world's sweep takes them.
  btVector3 linear;
  btVector3 angular;
  btTransformUtil::calculateVelocity(from, to, 1, linear, angular);
  btTransform turned;
  turned.setIdentity();
  turned.setRotation(from.getRotation());
  btVector3 low;
  btVector3 high;
  shape.calculateTemporalAabb(turned, btVector3(0, 0, 0), angular, 1, low, high);
  btVector3 lowest = from.getOrigin();
  btVector3 highest = from.getOrigin();
  lowest.setMin(to.getOrigin());
  highest.setMax(to.getOrigin());
  SweepCandidates candidates(shape, from, to, callback);
  world.getBroadphase()->aabbTest(lowest + low, highest + high, candidates);
}

void Fill(Touch& touch, const ColliderRecord& first, const ColliderRecord& second, bool trigger) {
  touch.firstId = first.id;
  touch.secondId = second.id;
  touch.first = first.collider;
  touch.second = second.collider;
  if (first.body != nullptr) touch.firstBody = first.body->rigidbody;
  if (second.body != nullptr) touch.secondBody = second.body->rigidbody;
  touch.trigger = trigger;
}

/// Gathers every collider a moving collider's shape meets on its way, at the first point it meets each.
struct SweepGatherer final : btCollisionWorld::ConvexResultCallback {
  struct Met {
    ColliderRecord* other;
    float fraction;
    Vector3 point;
    Vector3 normal;  // towards the swept collider
  };

  SweepGatherer(const BulletScene& scene, const ColliderRecord& self, const btCollisionObject* own)
      : scene(&scene), self(&self), own(own) {}

  bool needsCollision(btBroadphaseProxy* proxy) const override {
    const auto* other = static_cast<const btCollisionObject*>(proxy->m_clientObject);
    return other != own && scene->ObjectMeets(*other, *self);
  }

  btScalar addSingleResult(btCollisionWorld::LocalConvexResult& result, bool normalInWorldSpace) override {
    const int child = result.m_localShapeInfo != nullptr ? result.m_localShapeInfo->m_triangleIndex : -1;
    ColliderRecord* other = BulletScene::PartOf(*result.m_hitCollisionObject, child);
    if (other == nullptr || !scene->Meets(*self, *other)) return m_closestHitFraction;
    const btVector3 normal =
        normalInWorldSpace ? result.m_hitNormalLocal
                           : result.m_hitCollisionObject->getWorldTransform().getBasis() * result.m_hitNormalLocal;
    auto known = std::find_if(met.begin(), met.end(), [&](const Met& m) { return m.other == other; });
    const Met found{other, result.m_hitFraction, FromBullet(result.m_hitPointLocal), FromBullet(normal)};
    if (known == met.end()) {
      met.push_back(found);
    } else if (found.fraction < known->fraction) {
      *known = found;
    }
    return m_closestHitFraction;  // left at 1: every collider on the way is wanted
  }

  const BulletScene* scene;
  const ColliderRecord* self;
  const btCollisionObject* own;
  std::vector<Met> met;
};

}  // namespace

void BulletScene::SweepCollider(ColliderRecord& record, const Pose& from, const Pose& to,
                                std::map<std::pair<std::uint64_t, std::uint64_t>, Touch>& found) const {
  const btCollisionObject* own = record.object ? record.object.get() : record.body->body.get();
  SweepGatherer gatherer(*this, record, own);
  SweepByBounds(*_world, *record.bulletShape, ToBullet(from), ToBullet(to), gatherer);
  for (const auto& met : gatherer.met) {
    const bool selfFirst = record.id < met.other->id;
    const std::pair key = selfFirst ? std::pair(record.id, met.other->id) : std::pair(met.other->id, record.id);
    if (found.contains(key)) continue;
    Touch& touch = found[key];
    const bool trigger = record.trigger || met.other->trigger;
    Fill(touch, selfFirst ? record : *met.other, selfFirst ? *met.other : record, trigger);
    if (!trigger) touch.contacts.push_back(ContactPoint{met.point, selfFirst ? met.normal : -met.normal, 0});
  }
}

namespace {

/// Finds the first solid collider a fast body's part meets on its way through a step.
struct BlockFinder final : btCollisionWorld::ConvexResultCallback {
  BlockFinder(const BulletScene& scene, const ColliderRecord& part, btCollisionObject& body,
              btOverlappingPairCache& pairs)
      : scene(&scene), part(&part), body(&body), pairs(&pairs) {}

  bool needsCollision(btBroadphaseProxy* proxy) const override {
    const auto* other = static_cast<const btCollisionObject*>(proxy->m_clientObject);
    if (other == body || !other->hasContactResponse() || !scene->ObjectMeets(*other, *part)) return false;
    // What it already touches, the solver keeps it out of: only what lies ahead blocks it.
    if (const btBroadphasePair* pair = pairs->findPair(body->getBroadphaseHandle(), proxy)) {
      if (pair->m_algorithm != nullptr) {
        btManifoldArray manifolds;
        pair->m_algorithm->getAllContactManifolds(manifolds);
        for (int i = 0; i < manifolds.size(); ++i) {
          if (manifolds[i]->getNumContacts() > 0) return false;
        }
      }
    }
    return true;
  }

  btScalar addSingleResult(btCollisionWorld::LocalConvexResult& result, bool /*normalInWorldSpace*/) override {
    const int child = result.m_localShapeInfo != nullptr ? result.m_localShapeInfo->m_triangleIndex : -1;
    const ColliderRecord* other = BulletScene::PartOf(*result.m_hitCollisionObject, child);
    if (other == nullptr || other->trigger || !scene->Meets(*part, *other)) return m_closestHitFraction;
    m_closestHitFraction = std::min(m_closestHitFraction, result.m_hitFraction);
    return m_closestHitFraction;
  }

  const BulletScene* scene;
  const ColliderRecord* part;
  btCollisionObject* body;
  btOverlappingPairCache* pairs;
};

}  // namespace

void BulletScene::Simulate(float step) {
  _world->stepSimulation(step, 0, step);
  StopFastBodies();
}

void BulletScene::StopFastBodies() {
  for (auto& [id, record] : _bodies) {
    if (!record->body || record->kinematic || record->parts.empty()) continue;
    const Pose from = record->previous;
    const Pose to = SimulatedPose(*record);
    float thickness = Math::Infinity;
    for (const ColliderRecord* part : record->parts) thickness = std::min(thickness, part->shape.Thickness());
    if (Math::Distance(from.position, to.position) <= thickness) continue;
    // A step this long could pass through something thin: the body stops where it first meets a solid collider.
    float earliest = 1;
    for (const ColliderRecord* part : record->parts) {
      BlockFinder finder(*this, *part, *record->body, *_world->getPairCache());
      SweepByBounds(*_world, *part->bulletShape, ToBullet(from * part->local), ToBullet(to * part->local), finder);
      earliest = std::min(earliest, finder.m_closestHitFraction);
    }
    if (earliest >= 1) continue;
    // Stopped just inside, so that the next step finds the contact and takes the speed out.
    const float reach = std::min(earliest + stopDepth / Math::Distance(from.position, to.position), 1.0f);
    const Pose stopped{glm::mix(from.position, to.position, reach), Math::Slerp(from.rotation, to.rotation, reach)};
    const btTransform placed = ToBullet(stopped * Pose{record->centerOfMass});
    record->body->setWorldTransform(placed);
    record->body->setInterpolationWorldTransform(placed);
  }
}

void BulletScene::WriteBack() {
  std::vector<BodyRecord*> written;
  for (BodyRecord* record : _order) {
    if (!record->body) continue;
    Rigidbody& rigidbody = *record->rigidbody;
    const Pose pose = SimulatedPose(*record);
    rigidbody._velocity = FromBullet(record->body->getLinearVelocity());
    rigidbody._angularVelocity = FromBullet(record->body->getAngularVelocity());
    rigidbody._simulatedPose = std::pair(pose.position, pose.rotation);
    record->driven = !record->kinematic || record->moved;
    if (!record->driven) {
      record->previous = record->current = pose;
      continue;
    }
    record->current = pose;
    if (rigidbody.interpolation == RigidbodyInterpolation::None) {
      WriteTransform(*record, pose);
      written.push_back(record);
    }
  }
  // Read back only once every parent has been placed, since a child's world pose depends on its parents'.
  for (BodyRecord* record : written) record->seen = PoseOf(record->rigidbody->GetTransform());
}

void BulletScene::Interpolate(float fraction) {
  std::vector<BodyRecord*> written;
  bool any = false;
  for (BodyRecord* record : _order) {
    if (!record->body || !record->driven) continue;
    // A transform moved from outside since it was last written is a teleport: the next step takes it up.
    if (!(PoseOf(record->rigidbody->GetTransform()) == record->seen)) {
      record->driven = false;
      continue;
    }
    if (record->rigidbody->interpolation == RigidbodyInterpolation::Interpolate) {
      WriteTransform(*record, Pose{glm::mix(record->previous.position, record->current.position, fraction),
                                   Math::Slerp(record->previous.rotation, record->current.rotation, fraction)});
      any = true;
    } else if (any) {
      // Below a body drawn between steps, a body that is not must be put back where the simulation has it.
      WriteTransform(*record, record->current);
    } else {
      continue;
    }
    written.push_back(record);
  }
  for (BodyRecord* record : written) record->seen = PoseOf(record->rigidbody->GetTransform());
}

void BulletScene::WriteTransform(BodyRecord& record, const Pose& pose) {
  Transform& transform = record.rigidbody->GetTransform();
  transform.SetPosition(pose.position);
  transform.SetRotation(pose.rotation);
}

std::vector<Touch> BulletScene::Touches(std::vector<Touch>&& swept) {
  std::map<std::pair<std::uint64_t, std::uint64_t>, Touch> touches;
  const int manifolds = _dispatcher->getNumManifolds();
  for (int i = 0; i < manifolds; ++i) {
    const btPersistentManifold& manifold = *_dispatcher->getManifoldByIndexInternal(i);
    const btCollisionObject& a = *manifold.getBody0();
    const btCollisionObject& b = *manifold.getBody1();
    for (int p = 0; p < manifold.getNumContacts(); ++p) {
      const btManifoldPoint& point = manifold.getContactPoint(p);
      ColliderRecord* first = PartOf(a, point.m_index0);
      ColliderRecord* second = PartOf(b, point.m_index1);
      if (first == nullptr || second == nullptr || !Meets(*first, *second)) continue;
      const bool trigger = first->trigger || second->trigger;
      if (point.getDistance() > (trigger ? 0.0f : contactOffset)) continue;
      // The normal points from b towards a; a touch is told as its lower id sees it.
      Vector3 normal = FromBullet(point.m_normalWorldOnB);
      if (second->id < first->id) {
        std::swap(first, second);
        normal = -normal;
      }
      auto [entry, added] = touches.try_emplace(std::pair(first->id, second->id));
      Touch& touch = entry->second;
      if (added) Fill(touch, *first, *second, trigger);
      if (trigger) continue;
      touch.contacts.push_back(ContactPoint{
          FromBullet((point.getPositionWorldOnA() + point.getPositionWorldOnB()) * 0.5f), normal, point.getDistance()});
      touch.impulse += normal * point.getAppliedImpulse();
    }
  }
  for (auto& touch : swept) touches.try_emplace(std::pair(touch.firstId, touch.secondId), std::move(touch));
  std::vector<Touch> result;
  result.reserve(touches.size());
  for (auto& [key, touch] : touches) result.push_back(std::move(touch));
  return result;
}

}  // namespace Engine::PhysicsDetail
