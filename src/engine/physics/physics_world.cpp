/*
 * Drives the simulation held by BulletScene and passes its touches to ContactTracker. Components
 * join and leave as they are enabled and disabled, Step runs the fixed sequence of one physics
 * step, and Interpolate places bodies between steps for display. Queries first take in what has
 * joined, then build a shape and hand it to the scene. Ids come from one counter shared by
 * colliders, bodies and joints, and they outlast leaving and joining again.
 */
#include "engine/physics/physics_world.h"

#include <algorithm>
#include <exception>

#include "engine/core/log.h"
#include "engine/physics/bullet_scene.h"
#include "engine/physics/character_joint.h"
#include "engine/physics/collider.h"
#include "engine/physics/contact_tracker.h"
#include "engine/physics/physics_settings.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/application.h"
#include "engine/scene/scene_object.h"

namespace Engine {

namespace {

ColliderShape Sphere(const Vector3& center, float radius) {
  ColliderShape shape;
  shape.kind = ColliderShape::Kind::Sphere;
  shape.position = center;
  shape.radius = std::max(radius, 0.0f);
  return shape;
}

// Builds an upright capsule and turns its Y axis onto the line between the points. The height
// includes both caps: points (0, 0, 0) and (0, 2, 0) with radius 0.5 give centre (0, 1, 0) and
// height 3, from which CapsulePoints gets the same two points back.
ColliderShape Capsule(const Vector3& point1, const Vector3& point2, float radius) {
  ColliderShape shape;
  shape.kind = ColliderShape::Kind::Capsule;
  shape.axis = 1;
  shape.position = (point1 + point2) * 0.5f;
  shape.rotation = Math::FromToRotation(Vector3(0, 1, 0), point2 - point1);
  shape.radius = std::max(radius, 0.0f);
  shape.height = Math::Distance(point1, point2) + 2 * shape.radius;
  return shape;
}

ColliderShape Box(const Vector3& center, const Vector3& halfExtents, const Quaternion& orientation) {
  ColliderShape shape;
  shape.kind = ColliderShape::Kind::Box;
  shape.position = center;
  shape.rotation = orientation;
  // A negative half-size describes the same box as its positive one.
  shape.halfExtents = glm::abs(halfExtents);
  return shape;
}

// Relies on the scene giving hits nearest first; it does no comparing of its own.
std::optional<RaycastHit> Nearest(std::vector<RaycastHit> hits) {
  if (hits.empty()) return std::nullopt;
  return std::move(hits.front());
}

}  // namespace

/// Hears scenes going, so that contacts with their colliders end while those still stand, told only to partners
/// outside the scene: what goes with the scene hears nothing while it is torn down.
class PhysicsWorld::SceneWatch final : public SceneListener {
 public:
  explicit SceneWatch(PhysicsDetail::ContactTracker& contacts) : _contacts(&contacts) {}
  void SceneBuilt(Scene& /*scene*/) override {}
  void ObjectsAdded(Scene& /*scene*/, const std::vector<SceneObject*>& /*roots*/) override {}
  void ComponentAdded(Component& /*component*/) override {}
  // The table must be cleared of the scene's pairs here, before its colliders are disabled one by
  // one: their own Leave then finds no pairs and tells no one.
  void SceneUnloading(Scene& scene) override { _contacts->LeaveScene(scene); }

 private:
  PhysicsDetail::ContactTracker* _contacts;
};

// The members are built in the order the header declares them, and later ones use earlier ones:
// the scene needs the settings, and the watch needs the contact tracker.
PhysicsWorld::PhysicsWorld(Application& app)
    : _app(&app),
      _settings(&app.Service<PhysicsSettings>()),
      _scene(std::make_unique<PhysicsDetail::BulletScene>(*_settings)),
      _contacts(std::make_unique<PhysicsDetail::ContactTracker>()),
      _watch(std::make_unique<SceneWatch>(*_contacts)) {
  app.AddListener(*_watch);
  // Both end with this world, which the application owns.
  app.AtStage(Stage::PhysicsStep, *this, [this] { Step(); });
  app.AtStage(Stage::ContainerTick, *this, [this] { Interpolate(); });
}

// The application holds a reference to the watch, so it must be removed here, before the members
// are destroyed.
PhysicsWorld::~PhysicsWorld() { _app->RemoveListener(*_watch); }

void PhysicsWorld::Join(Collider& collider) {
  // 0 means never joined, as the counter starts at 1. A collider that is disabled and enabled
  // again keeps its id, and with it its place in the order of contacts.
  if (collider._physicsId == 0) collider._physicsId = NextId();
  _scene->AddCollider(collider, collider._physicsId);
}

void PhysicsWorld::Leave(Collider& collider) {
  // Gone from queries first, so that what hears the exits no longer finds it.
  _scene->RemoveCollider(collider._physicsId);
  // Exits are told within this call, while the collider can still be passed to the callbacks.
  _contacts->Leave(collider._physicsId);
}

void PhysicsWorld::Join(Rigidbody& body) {
  if (body._physicsId == 0) body._physicsId = NextId();
  _scene->AddBody(body, body._physicsId);
}

void PhysicsWorld::Leave(Rigidbody& body) {
  _scene->RemoveBody(body._physicsId);
  // Drops the simulated pose, so that none from before is left over when the body joins again.
  body._simulatedPose.reset();
}

void PhysicsWorld::Join(CharacterJoint& joint) {
  if (joint._physicsId == 0) joint._physicsId = NextId();
  _scene->AddJoint(joint, joint._physicsId);
}

void PhysicsWorld::Leave(CharacterJoint& joint) { _scene->RemoveJoint(joint._physicsId); }

// The order matters throughout: transforms are taken up before the motors run, their commands are
// applied before the sweep and the simulation, and poses are written back before contacts are
// told, so callbacks see where the step left the bodies.
void PhysicsWorld::Step() {
  const float step = _app->GetTime().FixedDeltaTime();
  _scene->Sync();
  // A throwing handler is logged, and the step still runs to its end.
  try {
    stepping.Raise();
  } catch (const std::exception& error) {
    Log::Exception("{} stepping: {}", DebugName(), error.what());
  }
  _scene->SyncIfChanged();  // what joined while the motors ran takes part in this step
  _scene->ApplyCommands(step);
  _scene->FollowBodies();
  // Swept touches are kept until the simulation is done and then merged with its own. Update must
  // get them in a single list, because it takes any pair missing from its list as ended.
  std::vector<PhysicsDetail::Touch> swept = _scene->Sweep();
  _scene->Simulate(step);
  _scene->WriteBack();
  _contacts->Update(_scene->Touches(std::move(swept)));
}

void PhysicsWorld::Interpolate() {
  const Time& time = _app->GetTime();
  const float step = time.FixedDeltaTime();
  // Written this way round so that a step that is not a number is turned away along with zero and
  // negative ones, before the division below.
  if (!(step > 0)) return;
  const double behind = time.TimeAsDouble() - static_cast<double>(time.FixedTime());
  // The share of a step that has passed since the last one: with a step of 0.02, fixed time 1.00
  // and time 1.015 it is 0.75. The clamp keeps bodies from being placed beyond the last step when
  // the clock has run further ahead.
  _scene->Interpolate(std::clamp(static_cast<float>(behind / step), 0.0f, 1.0f));
}

// Takes up every transform, whereas queries call only SyncIfChanged; code that moves an object and
// queries it within the same step needs this call in between.
void PhysicsWorld::SyncTransforms() { _scene->Sync(); }

std::optional<RaycastHit> PhysicsWorld::Raycast(const Vector3& origin, const Vector3& direction, float maxDistance,
                                                const QueryFilter& filter) {
  _scene->SyncIfChanged();
  // The last argument asks for the nearest hit only; the "All" forms pass true.
  return Nearest(_scene->Raycast(origin, direction, maxDistance, filter, false));
}

std::vector<RaycastHit> PhysicsWorld::RaycastAll(const Vector3& origin, const Vector3& direction, float maxDistance,
                                                 const QueryFilter& filter) {
  _scene->SyncIfChanged();
  return _scene->Raycast(origin, direction, maxDistance, filter, true);
}

std::optional<RaycastHit> PhysicsWorld::SphereCast(const Vector3& origin, float radius, const Vector3& direction,
                                                   float maxDistance, const QueryFilter& filter) {
  _scene->SyncIfChanged();
  return Nearest(_scene->ShapeCast(Sphere(origin, radius), direction, maxDistance, filter, false));
}

std::vector<RaycastHit> PhysicsWorld::SphereCastAll(const Vector3& origin, float radius, const Vector3& direction,
                                                    float maxDistance, const QueryFilter& filter) {
  _scene->SyncIfChanged();
  return _scene->ShapeCast(Sphere(origin, radius), direction, maxDistance, filter, true);
}

std::optional<RaycastHit> PhysicsWorld::CapsuleCast(const Vector3& point1, const Vector3& point2, float radius,
                                                    const Vector3& direction, float maxDistance,
                                                    const QueryFilter& filter) {
  _scene->SyncIfChanged();
  return Nearest(_scene->ShapeCast(Capsule(point1, point2, radius), direction, maxDistance, filter, false));
}

std::vector<RaycastHit> PhysicsWorld::CapsuleCastAll(const Vector3& point1, const Vector3& point2, float radius,
                                                     const Vector3& direction, float maxDistance,
                                                     const QueryFilter& filter) {
  _scene->SyncIfChanged();
  return _scene->ShapeCast(Capsule(point1, point2, radius), direction, maxDistance, filter, true);
}

std::vector<Ref<Collider>> PhysicsWorld::OverlapSphere(const Vector3& center, float radius, const QueryFilter& filter) {
  _scene->SyncIfChanged();
  // Unlike the casts, an overlap has no direction or distance: the shape is tested where it
  // stands.
  return _scene->Overlap(Sphere(center, radius), filter);
}

std::vector<Ref<Collider>> PhysicsWorld::OverlapCapsule(const Vector3& point1, const Vector3& point2, float radius,
                                                        const QueryFilter& filter) {
  _scene->SyncIfChanged();
  return _scene->Overlap(Capsule(point1, point2, radius), filter);
}

std::vector<Ref<Collider>> PhysicsWorld::OverlapBox(const Vector3& center, const Vector3& halfExtents,
                                                    const Quaternion& orientation, const QueryFilter& filter) {
  _scene->SyncIfChanged();
  return _scene->Overlap(Box(center, halfExtents, orientation), filter);
}

// Tests the two shapes at the poses given, taking only the scale from their transforms. The
// simulation's state is not consulted, so no sync is needed and the colliders need not be where
// they are tested.
std::optional<Penetration> PhysicsWorld::ComputePenetration(const Collider& a, const Vector3& positionA,
                                                            const Quaternion& rotationA, const Collider& b,
                                                            const Vector3& positionB, const Quaternion& rotationB) {
  return PhysicsDetail::BulletScene::Penetrate(a.Shape(positionA, rotationA, a.GetTransform().LossyScale()),
                                               b.Shape(positionB, rotationB, b.GetTransform().LossyScale()));
}

}  // namespace Engine
