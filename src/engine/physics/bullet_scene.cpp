/*
 * Mirrors the engine's colliders, rigidbodies and joints in a Bullet dynamics world. Adding or
 * removing a component mostly edits records and raises a flag; Sync then compares the records with
 * the live components and applies the differences. A solid collider under a body becomes a child
 * of that body's compound shape, while triggers and bodiless colliders get collision objects of
 * their own. User pointers lead from Bullet's objects and shapes back to the records, which is how
 * the pair filters decide what may touch. Bullet holds raw pointers, so objects must leave the
 * world before their records are freed.
 */
#include "engine/physics/bullet_scene.h"

#include <BulletCollision/CollisionDispatch/btCompoundCollisionAlgorithm.h>
#include <BulletCollision/CollisionDispatch/btCompoundCompoundCollisionAlgorithm.h>
#include <BulletCollision/CollisionShapes/btEmptyShape.h>
#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <cmath>

#include "engine/physics/character_joint.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics_settings.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/scene_object.h"

namespace Engine::PhysicsDetail {

namespace {

// What a simulation object's user index says its user pointer is.
constexpr int colliderTag = 1;
// The tag is checked before the user pointer is cast, so an object with neither tag is never read
// as a record.
constexpr int bodyTag = 2;

/// Coulomb friction of every surface, solid against solid.
constexpr float friction = 0.6f;
/// Box edges are rounded by at most this (units), and by less on thin boxes, so that they keep their size.
constexpr float boxMargin = 0.04f;
/// Solver passes a step: with the library's 10, jointed limbs landing hard pull visibly apart.
constexpr int solverIterations = 20;

/// The simulation asks it before two objects' bounds may pair.
class PairFilter final : public btOverlapFilterCallback {
 public:
  explicit PairFilter(const BulletScene& scene) : _scene(&scene) {}
  bool needBroadphaseCollision(btBroadphaseProxy* a, btBroadphaseProxy* b) const override {
    // Bullet stores the collision object in its proxy's client pointer, so the cast gives back
    // what was added to the world.
    return _scene->ObjectsMeet(*static_cast<const btCollisionObject*>(a->m_clientObject),
                               *static_cast<const btCollisionObject*>(b->m_clientObject));
  }

 private:
  const BulletScene* _scene;
};

/// Asked before a part of a compound body is tested against another shape: parts have layers of their own.
bool PartsMeet(const btCollisionShape* a, const btCollisionShape* b) {
  const auto* first = static_cast<const ColliderRecord*>(a->getUserPointer());
  const auto* second = static_cast<const ColliderRecord*>(b->getUserPointer());
  // A shape without a record has no layer to test, so it is let through.
  if (first == nullptr || second == nullptr) return true;
  return first->scene->Meets(*first, *second);
}

// Compares form and size only. Position and rotation are left out, so a collider that merely moved
// keeps its Bullet shape. The tolerance absorbs rounding in the world scale: radii 0.5 and
// 0.5000005 count as equal.
bool ShapesDiffer(const ColliderShape& a, const ColliderShape& b) {
  constexpr float tolerance = 1e-6f;
  return a.kind != b.kind || a.axis != b.axis || std::abs(a.radius - b.radius) > tolerance ||
         std::abs(a.height - b.height) > tolerance ||
         glm::any(glm::greaterThan(glm::abs(a.halfExtents - b.halfExtents), Vector3(tolerance)));
}

// Keeps the list sorted by id, so a compound's children are added in the same order whichever
// collider was attached first. The binary search relies on the list being sorted already.
void InsertById(std::vector<ColliderRecord*>& list, ColliderRecord* record) {
  auto place = std::lower_bound(list.begin(), list.end(), record,
                                [](const ColliderRecord* a, const ColliderRecord* b) { return a->id < b->id; });
  list.insert(place, record);
}

// Searches only a's list, so the answer is the same both ways round only when the two bodies list
// each other.
bool Linked(const BodyRecord& a, const BodyRecord& b) {
  return std::find(a.linked.begin(), a.linked.end(), b.id) != a.linked.end();
}

/// The inertia about the centre of mass: a lone unturned part's own, else that of the compound's bounds; a body with
/// no parts turns like a unit cube.
Vector3 LocalInertia(const BodyRecord& record, float mass) {
  btVector3 inertia(0, 0, 0);
  // A cube of side 1 has inertia m/12 * (1 + 1) = m/6 about each axis, so mass 3 gives 0.5.
  if (record.parts.empty()) return Vector3(mass / 6);
  const ColliderRecord& only = *record.parts.front();
  // Both positions are zero here, so only the rotation is compared. The part's offset does not
  // matter: Rebuild puts the centre of mass at a lone part that has volume.
  if (record.parts.size() == 1 && Pose{Vector3(0), only.local.rotation}.Near(Pose{})) {
    only.bulletShape->calculateLocalInertia(mass, inertia);
  } else {
    record.shape->calculateLocalInertia(mass, inertia);
  }
  return FromBullet(inertia);
}

// Gives 0 for a frozen axis and 1 for a free one: freezing only y yields (1, 0, 1).
Vector3 Factor(RigidbodyConstraints constraints, RigidbodyConstraints x, RigidbodyConstraints y,
               RigidbodyConstraints z) {
  return Vector3(HasAny(constraints, x) ? 0.0f : 1.0f, HasAny(constraints, y) ? 0.0f : 1.0f,
                 HasAny(constraints, z) ? 0.0f : 1.0f);
}

}  // namespace

// Poses and conversions.

Pose Pose::operator*(const Pose& local) const {
  // Takes a pose local to this one out to the space this one is in. Normalizing keeps rounding
  // from building up over long chains of products.
  return Pose{position + Math::Rotate(rotation, local.position), glm::normalize(rotation * local.rotation)};
}

// The conjugate is the inverse only of a unit quaternion, so the rotation must be normalized.
Pose Pose::Inverse() const {
  const Quaternion inverse = glm::conjugate(rotation);
  return Pose{Math::Rotate(inverse, -position), inverse};
}

bool Pose::Near(const Pose& other) const {
  constexpr float tolerance = 1e-5f;
  // A quaternion and its negation are the same turn; flipping one to the other's side keeps equal
  // turns from comparing as far apart.
  const Quaternion turn = glm::dot(rotation, other.rotation) < 0 ? -other.rotation : other.rotation;
  return glm::all(glm::lessThanEqual(glm::abs(position - other.position), Vector3(tolerance))) &&
         glm::all(glm::lessThanEqual(
             glm::abs(glm::vec4(rotation.x - turn.x, rotation.y - turn.y, rotation.z - turn.z, rotation.w - turn.w)),
             glm::vec4(tolerance)));
}

Pose PoseOf(const Transform& transform) { return Pose{transform.Position(), transform.Rotation()}; }

// Compares the chain of local values up to the root with those stored by the last failed call. On
// a mismatch it stores the new chain and returns false, so the caller must refresh its cached
// world values right then: the next call will return true.
bool TransformTrail::Holds(const Transform& transform) {
  std::size_t depth = 0;
  bool holds = true;
  for (const Transform* at = &transform; at != nullptr; at = at->Parent(), ++depth) {
    if (depth < _links.size()) {
      const Link& link = _links[depth];
      if (link.transform == at && link.position == at->LocalPosition() && link.rotation == at->LocalRotation() &&
          link.scale == at->LocalScale()) {
        continue;
      }
    }
    holds = false;
    break;
  }
  // Catches a chain that got shorter. With three links stored and the object now at the root, the
  // loop ends with depth 1 and no mismatch, but 1 is not 3.
  if (holds && depth == _links.size()) return true;
  _links.clear();
  for (const Transform* at = &transform; at != nullptr; at = at->Parent()) {
    _links.push_back(Link{at, at->LocalPosition(), at->LocalRotation(), at->LocalScale()});
  }
  return false;
}

btVector3 ToBullet(const Vector3& vector) { return btVector3(vector.x, vector.y, vector.z); }
btQuaternion ToBullet(const Quaternion& rotation) {
  return btQuaternion(rotation.x, rotation.y, rotation.z, rotation.w);
}
btTransform ToBullet(const Pose& pose) { return btTransform(ToBullet(pose.rotation), ToBullet(pose.position)); }
Vector3 FromBullet(const btVector3& vector) { return Vector3(vector.x(), vector.y(), vector.z()); }
Quaternion FromBullet(const btQuaternion& rotation) {
  // Quaternion takes w first, while btQuaternion takes it last.
  return Quaternion(rotation.w(), rotation.x(), rotation.y(), rotation.z());
}
Pose FromBullet(const btTransform& transform) {
  return Pose{FromBullet(transform.getOrigin()), FromBullet(transform.getRotation())};
}

std::unique_ptr<btConvexShape> MakeShape(const ColliderShape& shape) {
  switch (shape.kind) {
    case ColliderShape::Kind::Box: {
      auto box = std::make_unique<btBoxShape>(ToBullet(shape.halfExtents));
      // The quarter of the thickness wins below 0.16: a thickness of 0.1 gives a margin of 0.025,
      // and from 0.16 up the margin stays 0.04.
      box->setMargin(std::min(boxMargin, 0.25f * shape.Thickness()));
      return box;
    }
    case ColliderShape::Kind::Sphere: return std::make_unique<btSphereShape>(shape.radius);
    case ColliderShape::Kind::Capsule: {
      // Bullet's capsule length leaves out the round caps: height 2 with radius 0.5 gives 1. A
      // height below the diameter is clamped to 0, which leaves a sphere.
      const float length = std::max(shape.height - 2 * shape.radius, 0.0f);
      if (shape.axis == 0) return std::make_unique<btCapsuleShapeX>(shape.radius, length);
      if (shape.axis == 2) return std::make_unique<btCapsuleShapeZ>(shape.radius, length);
      // Any axis other than 0 or 2 means y.
      return std::make_unique<btCapsuleShape>(shape.radius, length);
    }
  }
  return std::make_unique<btSphereShape>(shape.radius);
}

// The record constructors and destructors are defined here, where the Bullet types are complete,
// because unique_ptr needs the full type to delete what it owns.
ColliderRecord::ColliderRecord() = default;
ColliderRecord::~ColliderRecord() = default;
BodyRecord::BodyRecord() = default;
BodyRecord::~BodyRecord() = default;
JointRecord::JointRecord() = default;
JointRecord::~JointRecord() = default;

// Lifetime.

BulletScene::BulletScene(const PhysicsSettings& settings)
    : _settings(&settings),
      _configuration(std::make_unique<btDefaultCollisionConfiguration>()),
      _dispatcher(std::make_unique<btCollisionDispatcher>(_configuration.get())),
      _broadphase(std::make_unique<btDbvtBroadphase>()),
      _solver(std::make_unique<btSequentialImpulseConstraintSolver>()),
      _filter(std::make_unique<PairFilter>(*this)),
      _world(std::make_unique<btDiscreteDynamicsWorld>(_dispatcher.get(), _broadphase.get(), _solver.get(),
                                                       _configuration.get())) {
  // The pair cache keeps a raw pointer, so the filter has to live as long as the world uses it.
  _world->getPairCache()->setOverlapFilterCallback(_filter.get());
  _world->getSolverInfo().m_numIterations = solverIterations;
  // The world then refreshes the bounds of active objects only; a sleeping collider's bounds
  // change only when PlaceObject updates them.
  _world->setForceUpdateAllAabbs(false);
  // Process-wide hooks of the library; they hold no state of their own and ask the records' scene.
  gCompoundChildShapePairCallback = &PartsMeet;
  gCompoundCompoundChildShapePairCallback = &PartsMeet;
  _gravity = settings.gravity;
  _world->setGravity(ToBullet(_gravity));
  _matrixVersion = settings.MatrixVersion();
}

BulletScene::~BulletScene() {
  // The world must let go of every object before the records that own them go.
  for (auto& [id, joint] : _joints) {
    // Constraints go first because they refer to the bodies removed next.
    if (joint->constraint) _world->removeConstraint(joint->constraint.get());
  }
  for (auto& [id, body] : _bodies) {
    if (body->body) _world->removeRigidBody(body->body.get());
  }
  for (auto& [id, collider] : _colliders) {
    if (collider->object) _world->removeCollisionObject(collider->object.get());
  }
  // Records are freed users first: constraints refer to rigid bodies, and compounds point at
  // shapes that the collider records own.
  _joints.clear();
  _bodies.clear();
  _colliders.clear();
}

// Makes only the record; the next sync works out the shape and the owning body. An id already in
// use keeps its old record.
void BulletScene::AddCollider(Collider& collider, std::uint64_t id) {
  auto record = std::make_unique<ColliderRecord>();
  record->scene = this;
  record->collider = Ref<Collider>(collider);
  record->id = id;
  _colliders.emplace(id, std::move(record));
  _changed = true;
}

void BulletScene::RemoveCollider(std::uint64_t id) {
  auto found = _colliders.find(id);
  if (found == _colliders.end()) return;
  // The world and the body's compound may still point at this record's object and shape, so they
  // let go before it is erased.
  Detach(*found->second);
  _colliders.erase(found);
  _changed = true;
}

void BulletScene::AddBody(Rigidbody& body, std::uint64_t id) {
  auto record = std::make_unique<BodyRecord>();
  record->rigidbody = Ref<Rigidbody>(body);
  record->id = id;
  record->kinematic = body.isKinematic;
  record->seen = PoseOf(body.GetTransform());
  record->previous = record->current = record->seen;
  // The first body on an object holds the entry; emplace leaves it alone when a second one is
  // added.
  _bodyByObject.emplace(&body.GetSceneObject(), record.get());
  _bodies.emplace(id, std::move(record));
  // A new version makes the colliders look up their owner again, since this body may now be the
  // nearest one above them.
  ++_bodiesVersion;
  _changed = true;
  _orderChanged = true;
}

void BulletScene::RemoveBody(std::uint64_t id) {
  auto found = _bodies.find(id);
  if (found == _bodies.end()) return;
  BodyRecord& record = *found->second;
  for (auto& [jointId, joint] : _joints) {
    if (joint->own == &record || joint->connected == &record) RemoveConstraint(*joint);
  }
  // Works on a copy, because Detach erases from the very lists being walked.
  std::vector<ColliderRecord*> members = record.parts;
  members.insert(members.end(), record.triggers.begin(), record.triggers.end());
  // Detached colliders count as not placed, so the next sync attaches them to the next body up, or
  // to none.
  for (ColliderRecord* member : members) Detach(*member);
  if (record.body) _world->removeRigidBody(record.body.get());
  std::erase(_order, &record);
  const SceneObject* object = &record.rigidbody->GetSceneObject();
  if (auto mapped = _bodyByObject.find(object); mapped != _bodyByObject.end() && mapped->second == &record) {
    _bodyByObject.erase(mapped);
    // A second body on the same object takes over.
    for (auto& [otherId, other] : _bodies) {
      if (other.get() != &record && other->rigidbody && &other->rigidbody->GetSceneObject() == object) {
        _bodyByObject.emplace(object, other.get());
        break;
      }
    }
  }
  _bodies.erase(found);
  ++_bodiesVersion;
  _changed = true;
  _orderChanged = true;
}

void BulletScene::AddJoint(CharacterJoint& joint, std::uint64_t id) {
  auto record = std::make_unique<JointRecord>();
  record->joint = Ref<CharacterJoint>(joint);
  record->id = id;
  _joints.emplace(id, std::move(record));
  _changed = true;
}

void BulletScene::RemoveJoint(std::uint64_t id) {
  auto found = _joints.find(id);
  if (found == _joints.end()) return;
  RemoveConstraint(*found->second);
  _joints.erase(found);
}

// Keeping in step.

void BulletScene::SyncIfChanged() {
  // Costs nothing when the flag is down; looking for moved transforms and edited properties is the
  // work of Sync itself.
  if (_changed) Sync();
}

// The order matters. Gravity comes before the bodies that copy it, and body poses before the
// colliders placed relative to them. Rebuilding waits until the parts are known, so that several
// changed parts cost one rebuild. Joints follow because Rebuild removes constraints. The flag is
// cleared last because Attach and Detach raise it on the way.
void BulletScene::Sync() {
  ApplySettings();
  SyncBodies();
  SyncColliders();
  for (auto& [id, body] : _bodies) {
    if (body->rebuild) Rebuild(*body);
  }
  SyncJoints();
  if (_orderChanged) SortBodies();
  _changed = false;
}

void BulletScene::ApplySettings() {
  if (_settings->gravity != _gravity) {
    _gravity = _settings->gravity;
    _world->setGravity(ToBullet(_gravity));
  }
  if (_settings->MatrixVersion() != _matrixVersion) {
    _matrixVersion = _settings->MatrixVersion();
    // Pairs are filtered when they form: let every one form again under the new matrix.
    btCollisionObjectArray& objects = _world->getCollisionObjectArray();
    for (int i = 0; i < objects.size(); ++i) _world->refreshBroadphaseProxy(objects[i]);
  }
}

void BulletScene::SyncBodies() {
  for (auto& [id, record] : _bodies) {
    Rigidbody* rigidbody = record->rigidbody.Get();
    if (rigidbody == nullptr) continue;
    const SceneObject& object = rigidbody->GetSceneObject();
    int depth = 0;
    // Counts ancestors, 0 for a root object; SortBodies uses it to put parents before children.
    for (const SceneObject* parent = object.Parent(); parent != nullptr; parent = parent->Parent()) ++depth;
    if (depth != record->depth) {
      record->depth = depth;
      _orderChanged = true;
    }
    if (rigidbody->isKinematic != record->kinematic) {
      record->kinematic = rigidbody->isKinematic;
      // Mass, collision flags and the parts' motion are all set when the body is built, so
      // switching kinematic on or off takes a new one.
      record->rebuild = true;
    }
    const Pose now = PoseOf(object.GetTransform());
    if (!(now == record->seen)) {
      // Its transform was moved: a dynamic body is put there, a kinematic one travels there in the next step.
      record->seen = now;
      record->previous = record->current = now;
      if (record->body) {
        // Bullet places a body by its centre of mass. An unturned object at (5, 0, 0) with its
        // centre at (0, 1, 0) is placed at (5, 1, 0).
        const btTransform placed = ToBullet(now * Pose{record->centerOfMass});
        record->body->setWorldTransform(placed);
        // Bullet works out a kinematic body's velocity from the gap between its interpolation and
        // world transforms. A dynamic body closes that gap, so the jump is not taken for motion.
        if (!record->kinematic) record->body->setInterpolationWorldTransform(placed);
      }
    }
    // A body awaiting a rebuild gets its settings at the end of Rebuild.
    if (record->body && !record->rebuild) ApplyBodySettings(*record);
  }
}

void BulletScene::ApplyBodySettings(BodyRecord& record) {
  const Rigidbody& rigidbody = *record.rigidbody;
  btRigidBody& body = *record.body;
  if (!record.kinematic) {
    // Bullet treats mass 0 as immovable, so a dynamic body is kept just above it.
    const float mass = std::max(rigidbody.mass, 1e-6f);
    if (mass != record.appliedMass) {
      body.setMassProps(mass, ToBullet(LocalInertia(record, mass)));
      body.updateInertiaTensor();
      record.appliedMass = mass;
    }
  }
  if (rigidbody.useGravity && !record.kinematic) {
    // The flag decides whether the world may overwrite this body's own gravity, so it is set along
    // with the value.
    body.setFlags(body.getFlags() & ~BT_DISABLE_WORLD_GRAVITY);
    body.setGravity(ToBullet(_gravity));
  } else {
    body.setFlags(body.getFlags() | BT_DISABLE_WORLD_GRAVITY);
    body.setGravity(btVector3(0, 0, 0));
  }
  using C = RigidbodyConstraints;
  body.setLinearFactor(
      ToBullet(Factor(rigidbody.constraints, C::FreezePositionX, C::FreezePositionY, C::FreezePositionZ)));
  body.setAngularFactor(
      ToBullet(Factor(rigidbody.constraints, C::FreezeRotationX, C::FreezeRotationY, C::FreezeRotationZ)));
}

// A collider goes one of three ways: it is detached and attached anew when its owner, trigger
// state or size changed; as a part it only shifts inside its body; on its own it is moved in the
// world.
void BulletScene::SyncColliders() {
  for (auto& [id, record] : _colliders) {
    Collider* collider = record->collider.Get();
    if (collider == nullptr) continue;
    const SceneObject& object = collider->GetSceneObject();
    const Transform& transform = object.GetTransform();
    // Working out a world pose walks every ancestor: most colliders stand still, and their last one still holds.
    if (!record->trail.Holds(transform)) {
      record->objectPose = PoseOf(transform);
      record->objectScale = transform.LossyScale();
      // Forces a new owner lookup, since a broken trail may mean a new parent and so another body.
      record->ownerVersion = 0;
    }
    if (record->ownerVersion != _bodiesVersion) {
      record->owner = BodyOf(object);
      record->ownerVersion = _bodiesVersion;
    }
    // Asked for even when the transform stood still, so that edits to the collider's own size or
    // centre are noticed.
    const ColliderShape shape =
        collider->Shape(record->objectPose.position, record->objectPose.rotation, record->objectScale);
    BodyRecord* body = record->owner;
    const bool trigger = collider->isTrigger;
    const int layer = object.Layer();
    const bool reshape = !record->bulletShape || ShapesDiffer(shape, record->shape);
    if (!record->placed || body != record->body || trigger != record->trigger || reshape) {
      // True only for a collider that was placed before and has no body either then or now. Its
      // first placement does not count as moving.
      const bool moved = record->placed && record->body == nullptr && body == nullptr &&
                         !(Pose{shape.position, shape.rotation} == record->world);
      if (moved && record->motion == Motion::Still) record->motion = Motion::Moving;
      // Must come before the shape is replaced: the old object or compound still points at the old
      // one.
      Detach(*record);
      record->shape = shape;
      record->layer = layer;
      record->trigger = trigger;
      if (reshape) {
        record->bulletShape = MakeShape(shape);
        // PartsMeet and PartOf find the record through this pointer.
        record->bulletShape->setUserPointer(record.get());
      }
      Attach(*record, body);
      continue;
    }
    record->shape = shape;
    if (layer != record->layer) {
      record->layer = layer;
      if (record->object) {
        // Makes a new proxy, so the filter is asked again with the new layer.
        _world->refreshBroadphaseProxy(record->object.get());
      } else {
        body->rebuild = true;  // a part's pairs go with its body's
      }
    }
    const Pose world{shape.position, shape.rotation};
    if (body != nullptr) {
      const Pose local = body->seen.Inverse() * world;
      // Body and collider moving together leave the local pose the same but for rounding, which
      // Near ignores.
      if (local.Near(record->local)) continue;
      record->local = local;
      // A trigger has no child in the compound, and a body due for a rebuild will read the new
      // local pose then.
      if (record->trigger || body->rebuild || !body->shape || !body->shape->isCompound()) continue;
      auto& compound = static_cast<btCompoundShape&>(*body->shape);
      for (int i = 0; i < compound.getNumChildShapes(); ++i) {
        if (compound.getChildShape(i) == record->bulletShape.get()) {
          // Children sit relative to the centre of mass: local (2, 0, 0) with the centre at (0.5,
          // 0, 0) goes to (1.5, 0, 0).
          compound.updateChildTransform(i, ToBullet(Pose{local.position - body->centerOfMass, local.rotation}));
        }
      }
    } else if (!(world == record->world)) {
      const bool wasStill = record->motion == Motion::Still;
      // Set before the proxy is refreshed, because Meets turns down two still colliders and reads
      // this value.
      record->motion = Motion::Moving;
      PlaceObject(*record, world);
      if (wasStill) {
        // A collider that moves may meet still ones from now on.
        btCollisionObject& moving = *record->object;
        moving.setCollisionFlags((moving.getCollisionFlags() & ~btCollisionObject::CF_STATIC_OBJECT) |
                                 btCollisionObject::CF_KINEMATIC_OBJECT);
        // Kept active, so the world now updates its bounds in each step.
        moving.forceActivationState(DISABLE_DEACTIVATION);
        _world->refreshBroadphaseProxy(&moving);
      }
    }
  }
}

// Expects a detached record whose Bullet shape is already made. A solid part only joins its body's
// list and asks for a rebuild; a trigger or bodiless collider gets its own object at once.
void BulletScene::Attach(ColliderRecord& record, BodyRecord* body) {
  record.body = body;
  record.placed = true;
  const Pose world{record.shape.position, record.shape.rotation};
  if (body != nullptr) {
    record.local = body->seen.Inverse() * world;
    record.motion = body->kinematic ? Motion::Moving : Motion::Dynamic;
    if (!record.trigger) {
      InsertById(body->parts, &record);
      body->rebuild = true;
      _changed = true;
      return;
    }
    InsertById(body->triggers, &record);
  } else if (record.motion == Motion::Dynamic) {
    // The collider has lost its dynamic body. It goes on as a moving one, not a still one.
    record.motion = Motion::Moving;
  }
  auto object = std::make_unique<btCollisionObject>();
  object->setCollisionShape(record.bulletShape.get());
  object->setUserPointer(&record);
  object->setUserIndex(colliderTag);
  // A new btCollisionObject starts out static, so that flag is cleared before the right one is
  // chosen.
  int flags = object->getCollisionFlags() & ~btCollisionObject::CF_STATIC_OBJECT;
  flags |=
      record.motion == Motion::Still ? btCollisionObject::CF_STATIC_OBJECT : btCollisionObject::CF_KINEMATIC_OBJECT;
  // Contacts are still found, but nothing is pushed apart.
  if (record.trigger) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
  object->setCollisionFlags(flags);
  object->setFriction(friction);
  // A still collider sleeps: the library then leaves its bounds alone, and PlaceObject updates them if it moves.
  object->forceActivationState(record.motion == Motion::Still ? ISLAND_SLEEPING : DISABLE_DEACTIVATION);
  // Placed from where the simulation has the body, which can differ from the transform last seen.
  const Pose pose = body != nullptr ? SimulatedPose(*body) * record.local : world;
  object->setWorldTransform(ToBullet(pose));
  record.world = pose;
  // Group and mask are left wide open, as the pair filter decides. The pose, user pointer and tag
  // must be set by now, since adding computes the bounds and may ask the filter.
  _world->addCollisionObject(object.get(), -1, -1);
  record.object = std::move(object);
}

// Undoes Attach but keeps the shape and the motion, so the record can be attached again. Calling
// it on a detached record changes nothing.
void BulletScene::Detach(ColliderRecord& record) {
  if (record.object) {
    _world->removeCollisionObject(record.object.get());
    record.object.reset();
  }
  if (record.body != nullptr) {
    BodyRecord& body = *record.body;
    std::erase(body.triggers, &record);
    if (std::erase(body.parts, &record) > 0) {
      // The compound must not keep the part's shape, which may go before the body is rebuilt.
      if (body.shape && body.shape->isCompound()) {
        static_cast<btCompoundShape&>(*body.shape).removeChildShape(record.bulletShape.get());
      }
      body.rebuild = true;
      _changed = true;
    }
  }
  record.body = nullptr;
  record.placed = false;
}

// Needs a record that has its own object. The bounds are updated by hand, after the transform they
// are computed from.
void BulletScene::PlaceObject(ColliderRecord& record, const Pose& pose) {
  record.world = pose;
  record.object->setWorldTransform(ToBullet(pose));
  _world->updateSingleAabb(record.object.get());
}

void BulletScene::Rebuild(BodyRecord& record) {
  for (auto& [id, joint] : _joints) {
    if (joint->own == &record || joint->connected == &record) RemoveConstraint(*joint);
  }
  const Rigidbody& rigidbody = *record.rigidbody;
  // Read before the old body goes and before the centre of mass changes, as SimulatedPose needs
  // both. The new body then starts where the simulation had the old one.
  const Pose objectPose = record.body ? SimulatedPose(record) : record.seen;
  if (record.body) {
    _world->removeRigidBody(record.body.get());
    record.body.reset();
  }
  record.shape.reset();

  // The centre of mass is where the parts' volumes balance.
  float volume = 0;
  Vector3 weighted(0);
  for (const ColliderRecord* part : record.parts) {
    const float partVolume = part->shape.Volume();
    weighted += part->local.position * partVolume;
    volume += partVolume;
  }
  // Volumes 1 at x = 0 and 3 at x = 4 balance at 12 / 4 = 3. Without any volume the body's own
  // origin is used.
  record.centerOfMass = volume > 0 ? weighted / volume : Vector3(0);
  record.partLayers = 0;
  // One bit per layer: parts on layers 0 and 3 give 1 + 8 = 9.
  for (const ColliderRecord* part : record.parts) record.partLayers |= std::uint32_t{1} << part->layer;

  if (record.parts.empty()) {
    // Bullet needs some shape even for a body without parts; the pair filter keeps such a body
    // from meeting anything.
    record.shape = std::make_unique<btEmptyShape>();
  } else {
    auto compound = std::make_unique<btCompoundShape>(true, static_cast<int>(record.parts.size()));
    for (ColliderRecord* part : record.parts) {
      compound->addChildShape(ToBullet(Pose{part->local.position - record.centerOfMass, part->local.rotation}),
                              part->bulletShape.get());
    }
    record.shape = std::move(compound);
  }

  const float mass = record.kinematic ? 0.0f : std::max(rigidbody.mass, 1e-6f);
  // Runs after the compound is made, because LocalInertia may measure its bounds.
  const Vector3 inertia = record.kinematic ? Vector3(0) : LocalInertia(record, mass);
  btRigidBody::btRigidBodyConstructionInfo info(mass, nullptr, record.shape.get(), ToBullet(inertia));
  info.m_friction = friction;
  info.m_restitution = 0;
  info.m_linearDamping = 0;  // drag is applied by ApplyCommands, the same way for every body
  info.m_angularDamping = 0;
  auto body = std::make_unique<btRigidBody>(info);
  body->setUserPointer(&record);
  body->setUserIndex(bodyTag);
  const btTransform placed = ToBullet(objectPose * Pose{record.centerOfMass});
  body->setWorldTransform(placed);
  // Both transforms start equal, so a kinematic body does not seem to have shot over from the
  // origin.
  body->setInterpolationWorldTransform(placed);
  if (record.kinematic) body->setCollisionFlags(body->getCollisionFlags() | btCollisionObject::CF_KINEMATIC_OBJECT);
  body->setActivationState(DISABLE_DEACTIVATION);  // nothing sleeps: a sleeping body would miss a moved collider
  if (!record.kinematic) {
    // The new Bullet body starts at rest, so the velocities are carried over from the component.
    body->setLinearVelocity(ToBullet(rigidbody.Velocity()));
    body->setAngularVelocity(ToBullet(rigidbody.AngularVelocity()));
  }
  _world->addRigidBody(body.get(), -1, -1);
  record.body = std::move(body);
  record.appliedMass = mass;
  record.rebuild = false;
  // Comes after adding, because addRigidBody gives the body the world's gravity, which useGravity
  // may not want.
  ApplyBodySettings(record);

  // Parts attached before kinematic was switched still carry the old motion.
  const Motion motion = record.kinematic ? Motion::Moving : Motion::Dynamic;
  for (ColliderRecord* part : record.parts) part->motion = motion;
  for (ColliderRecord* trigger : record.triggers) trigger->motion = motion;
}

BodyRecord* BulletScene::BodyOf(const SceneObject& object) const {
  // Starts at the object itself, so its own body wins over one on an ancestor.
  for (const SceneObject* at = &object; at != nullptr; at = at->Parent()) {
    if (BodyRecord* body = BodyOn(*at)) return body;
  }
  return nullptr;
}

BodyRecord* BulletScene::BodyOn(const SceneObject& object) const {
  auto found = _bodyByObject.find(&object);
  return found != _bodyByObject.end() ? found->second : nullptr;
}

Pose BulletScene::SimulatedPose(const BodyRecord& record) const {
  if (!record.body) return record.seen;
  // Takes the centre of mass back off: an unturned body at (5, 1, 0) with its centre at (0, 1, 0)
  // gives an object at (5, 0, 0).
  return FromBullet(record.body->getWorldTransform()) * Pose{-record.centerOfMass};
}

void BulletScene::SortBodies() {
  _order.clear();
  for (auto& [id, body] : _bodies) _order.push_back(body.get());
  // A stable sort keeps bodies of equal depth in the order of _bodies.
  std::stable_sort(_order.begin(), _order.end(),
                   [](const BodyRecord* a, const BodyRecord* b) { return a->depth < b->depth; });
  _orderChanged = false;
}

// What may touch what.

bool BulletScene::Meets(const ColliderRecord& a, const ColliderRecord& b) const {
  if (a.id == b.id) return false;
  if (a.motion == Motion::Still && b.motion == Motion::Still) return false;
  // Colliders of one body, or of two linked bodies, pass through each other whatever their layers.
  if (a.body != nullptr && b.body != nullptr && (a.body == b.body || Linked(*a.body, *b.body))) return false;
  return _settings->LayersMeet(a.layer, b.layer);
}

bool BulletScene::ObjectMeets(const btCollisionObject& object, const ColliderRecord& record) const {
  if (object.getUserIndex() == colliderTag) {
    return Meets(*static_cast<const ColliderRecord*>(object.getUserPointer()), record);
  }
  if (object.getUserIndex() != bodyTag) return false;
  // Its parts are tested one by one when they meet, but one that no part's layer meets need not be tested at all.
  const auto& body = *static_cast<const BodyRecord*>(object.getUserPointer());
  // A body's own trigger does not meet the body it belongs to.
  if (body.parts.empty() || record.body == &body || !Reaches(record.layer, body.partLayers)) return false;
  return record.body == nullptr || !Linked(body, *record.body);
}

bool BulletScene::Reaches(int layer, std::uint32_t layers) const {
  // One shared bit is enough: a mask of 5 (layers 0 and 2) reaches layers 4 (layer 2) but not 2
  // (layer 1).
  return (static_cast<std::uint32_t>(_settings->CollisionMask(layer)) & layers) != 0;
}

bool BulletScene::ObjectsMeet(const btCollisionObject& a, const btCollisionObject& b) const {
  // With a collider on either side, ObjectMeets settles it; only two bodies get past these lines.
  if (a.getUserIndex() == colliderTag) return ObjectMeets(b, *static_cast<const ColliderRecord*>(a.getUserPointer()));
  if (b.getUserIndex() == colliderTag) return ObjectMeets(a, *static_cast<const ColliderRecord*>(b.getUserPointer()));
  if (a.getUserIndex() != bodyTag || b.getUserIndex() != bodyTag) return false;
  const auto& first = *static_cast<const BodyRecord*>(a.getUserPointer());
  const auto& second = *static_cast<const BodyRecord*>(b.getUserPointer());
  if (&first == &second || first.parts.empty() || second.parts.empty() || Linked(first, second)) return false;
  for (int layer = 0; layer < PhysicsSettings::LayerCount; ++layer) {
    // One layer that reaches across lets the bodies pair; PartsMeet then turns down the single
    // parts that must not touch. With layers 0 and 3 against layer 5, it is enough that 3 reaches
    // 5.
    if ((first.partLayers >> layer & 1u) != 0 && Reaches(layer, second.partLayers)) return true;
  }
  return false;
}

// Finds the collider behind a contact. The child index counts only for bodies. The result is null
// for an untagged object, a body without parts or an index out of range, so callers must check it.
ColliderRecord* BulletScene::PartOf(const btCollisionObject& object, int childIndex) {
  if (object.getUserIndex() == colliderTag) return static_cast<ColliderRecord*>(object.getUserPointer());
  if (object.getUserIndex() != bodyTag) return nullptr;
  const btCollisionShape* shape = object.getCollisionShape();
  if (!shape->isCompound()) return nullptr;
  const auto& compound = static_cast<const btCompoundShape&>(*shape);
  if (childIndex < 0 || childIndex >= compound.getNumChildShapes()) return nullptr;
  return static_cast<ColliderRecord*>(compound.getChildShape(childIndex)->getUserPointer());
}

}  // namespace Engine::PhysicsDetail
