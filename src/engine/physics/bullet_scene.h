#pragma once
/// BulletScene: the simulation behind PhysicsWorld. It keeps a record for each collider, body and joint that has
/// joined, builds and rebuilds their simulation objects as their components and transforms change, steps them,
/// and reads back poses, velocities and touches.
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/physics/collider_shape.h"
#include "engine/physics/contact_tracker.h"
#include "engine/physics/physics_query.h"

class btBroadphaseProxy;
class btCollisionDispatcher;
class btCollisionObject;
class btCollisionShape;
class btConvexShape;
class btDbvtBroadphase;
class btDefaultCollisionConfiguration;
class btDiscreteDynamicsWorld;
class btOverlapFilterCallback;
class btQuaternion;
class btRigidBody;
class btSequentialImpulseConstraintSolver;
class btTransform;
class btTypedConstraint;
class btVector3;

namespace Engine {
class CharacterJoint;
class Collider;
class PhysicsSettings;
class Rigidbody;
class SceneObject;
class Transform;
}  // namespace Engine

namespace Engine::PhysicsDetail {

/// A place and a turn, without scale.
struct Pose {
  Vector3 position{0, 0, 0};
  Quaternion rotation{1, 0, 0, 0};

  /// local, given in this pose's frame, placed in the frame this pose is given in.
  Pose operator*(const Pose& local) const;
  Pose Inverse() const;
  bool Near(const Pose& other) const;
  friend bool operator==(const Pose&, const Pose&) = default;
};

/// Where a transform holds its object now.
Pose PoseOf(const Transform& transform);

/// The local placements of a transform and of each of its ancestors, as last taken. While they all stand, the
/// transform's world pose and scale are what they were then, and need not be worked out again.
class TransformTrail {
 public:
  /// Whether transform and its ancestors stand as when last taken; when they do not, takes them anew.
  bool Holds(const Transform& transform);

 private:
  struct Link {
    const Transform* transform;
    Vector3 position;
    Quaternion rotation;
    Vector3 scale;
  };
  std::vector<Link> _links;  ///< From the transform up to its root.
};

btVector3 ToBullet(const Vector3& vector);
btQuaternion ToBullet(const Quaternion& rotation);
btTransform ToBullet(const Pose& pose);
Vector3 FromBullet(const btVector3& vector);
Quaternion FromBullet(const btQuaternion& rotation);
Pose FromBullet(const btTransform& transform);
/// A simulation shape for a collider shape; its own user pointer is left empty.
std::unique_ptr<btConvexShape> MakeShape(const ColliderShape& shape);

/// How a collider moves. Two still ones never touch: that keeps the level's static geometry out of each other's way.
enum class Motion {
  Still,    ///< Belongs to no body and has not moved since it joined.
  Moving,   ///< Part of a kinematic body, or a collider of no body that its transform has moved.
  Dynamic,  ///< Part of a body that the simulation moves.
};

struct BodyRecord;
class BulletScene;

struct ColliderRecord {
  ColliderRecord();
  ~ColliderRecord();

  const BulletScene* scene = nullptr;
  Ref<Collider> collider;
  std::uint64_t id = 0;
  int layer = 0;
  bool trigger = false;
  bool placed = false;  ///< In the simulation.
  Motion motion = Motion::Still;
  BodyRecord* body = nullptr;      ///< The body it is part of.
  ColliderShape shape;             ///< As last read, placed in the world.
  TransformTrail trail;            ///< Its object's placement when the world pose below was read.
  Pose objectPose;                 ///< Its object's pose in the world, as last read.
  Vector3 objectScale{1, 1, 1};    ///< Its object's world scale, as last read.
  BodyRecord* owner = nullptr;     ///< The body found above its object when the bodies last changed.
  std::uint64_t ownerVersion = 0;  ///< The bodies' version when owner was found; 0 before it ever was.
  std::unique_ptr<btConvexShape> bulletShape;
  /// Its own simulation object: a collider of no body, or a trigger of a body, which follows the body.
  std::unique_ptr<btCollisionObject> object;
  Pose local;                 ///< The shape's pose in the frame of its body's object.
  Pose world;                 ///< The pose of its own object.
  std::optional<Pose> swept;  ///< The shape's pose when the last step swept, in the world.
};

struct BodyRecord {
  BodyRecord();
  ~BodyRecord();

  Ref<Rigidbody> rigidbody;
  std::uint64_t id = 0;
  int depth = 0;  ///< Ancestors of its object: parents are written back before their children.
  bool kinematic = false;
  bool rebuild = true;
  bool moved = false;   ///< MovePosition or MoveRotation placed it in this step.
  bool driven = false;  ///< The last step, not the transform, decided its pose: the transform follows it.
  float appliedMass = 0;
  std::unique_ptr<btRigidBody> body;
  std::unique_ptr<btCollisionShape> shape;  ///< A compound of the solid parts, or an empty shape.
  std::vector<ColliderRecord*> parts;       ///< Solid colliders, by id.
  std::uint32_t partLayers = 0;             ///< One bit for the layer of each part, as of the last rebuild.
  std::vector<ColliderRecord*> triggers;    ///< Trigger colliders, by id.
  std::vector<std::uint64_t> linked;        ///< Bodies jointed to this one that it does not collide with.
  Vector3 centerOfMass{0, 0, 0};            ///< From the object's origin, in its rotated frame (units).
  Pose seen;                                ///< The object's pose as its transform last showed it.
  Pose previous;                            ///< The object's pose before the last step.
  Pose current;                             ///< The object's pose after the last step.
};

struct JointRecord {
  JointRecord();
  ~JointRecord();

  Ref<CharacterJoint> joint;
  std::uint64_t id = 0;
  std::unique_ptr<btTypedConstraint> constraint;
  BodyRecord* own = nullptr;
  BodyRecord* connected = nullptr;
  /// The joint's frame in each object's frame (the world's when nothing is connected), fixed when it first forms.
  std::optional<Pose> frameOwn;
  std::optional<Pose> frameConnected;
  std::uint64_t connectedId = 0;  ///< The body the frames were taken against.
  bool linksBodies = false;       ///< Its two bodies do not collide while it holds.
};

class BulletScene {
 public:
  explicit BulletScene(const PhysicsSettings& settings);
  ~BulletScene();
  BulletScene(const BulletScene&) = delete;
  BulletScene& operator=(const BulletScene&) = delete;

  void AddCollider(Collider& collider, std::uint64_t id);
  void RemoveCollider(std::uint64_t id);
  void AddBody(Rigidbody& body, std::uint64_t id);
  void RemoveBody(std::uint64_t id);
  void AddJoint(CharacterJoint& joint, std::uint64_t id);
  void RemoveJoint(std::uint64_t id);

  /// Brings the simulation in step with the components: joins and leaves, changed fields, settings and transforms.
  void Sync();
  /// Sync, but only after something joined, left or was rebuilt since the last one.
  void SyncIfChanged();

  // One step, in this order.
  /// Takes up velocities, pushes and moves waiting on the bodies.
  void ApplyCommands(float step);
  /// Places the triggers of bodies where their bodies now are.
  void FollowBodies();
  /// Sweeps every collider that moved since the last step from where it was to where it is, and gives what it met.
  std::vector<Touch> Sweep();
  /// Advances the simulation; a dynamic body that would pass through a solid collider stops where it meets it.
  void Simulate(float step);
  /// Dynamic bodies and moved kinematic ones write their poses to their transforms; velocities to the components.
  void WriteBack();
  /// The touches of the step just simulated, with those that swept adds.
  std::vector<Touch> Touches(std::vector<Touch>&& swept);
  /// Shows interpolated bodies at fraction (0 to 1) of the way from their last step's start to its end.
  void Interpolate(float fraction);

  // Queries.
  std::vector<RaycastHit> Raycast(const Vector3& origin, const Vector3& direction, float maxDistance,
                                  const QueryFilter& filter, bool all);
  /// shape swept from where it is along direction.
  std::vector<RaycastHit> ShapeCast(const ColliderShape& shape, const Vector3& direction, float maxDistance,
                                    const QueryFilter& filter, bool all);
  std::vector<Ref<Collider>> Overlap(const ColliderShape& shape, const QueryFilter& filter);
  static std::optional<Penetration> Penetrate(const ColliderShape& a, const ColliderShape& b);

  // What may touch what.
  /// Whether two colliders may touch: not both still, not parts of one body or of jointed ones, on layers that meet.
  bool Meets(const ColliderRecord& a, const ColliderRecord& b) const;
  /// The same test between two simulation objects, up to their layers when one is a body (its parts' layers are
  /// tested part by part).
  bool ObjectsMeet(const btCollisionObject& a, const btCollisionObject& b) const;
  bool ObjectMeets(const btCollisionObject& object, const ColliderRecord& record) const;
  /// Whether a query with filter meets the collider.
  bool Accepts(const QueryFilter& filter, const ColliderRecord& record) const;
  bool AcceptsObject(const QueryFilter& filter, const btCollisionObject& object) const;
  /// Whether a collider on layer may meet any of the layers, one bit each.
  bool Reaches(int layer, std::uint32_t layers) const;

  /// The collider a simulation object stands for; for a body, its part at childIndex.
  static ColliderRecord* PartOf(const btCollisionObject& object, int childIndex);

 private:
  void ApplySettings();
  void SyncBodies();
  void SyncColliders();
  void SyncJoints();
  void Attach(ColliderRecord& record, BodyRecord* body);
  void Detach(ColliderRecord& record);
  void Rebuild(BodyRecord& record);
  void ApplyBodySettings(BodyRecord& record);
  void BuildConstraint(JointRecord& record, BodyRecord& own, BodyRecord* connected);
  void RemoveConstraint(JointRecord& record);
  static void ApplyLimits(JointRecord& record);
  void SweepCollider(ColliderRecord& record, const Pose& from, const Pose& to,
                     std::map<std::pair<std::uint64_t, std::uint64_t>, Touch>& found) const;
  void PlaceObject(ColliderRecord& record, const Pose& pose);
  BodyRecord* BodyOf(const SceneObject& object) const;
  BodyRecord* BodyOn(const SceneObject& object) const;
  /// The pose of a body's object in the simulation.
  Pose SimulatedPose(const BodyRecord& record) const;
  void StopFastBodies();
  void SortBodies();
  void WriteTransform(BodyRecord& record, const Pose& pose);

  const PhysicsSettings* _settings;
  std::unique_ptr<btDefaultCollisionConfiguration> _configuration;
  std::unique_ptr<btCollisionDispatcher> _dispatcher;
  std::unique_ptr<btDbvtBroadphase> _broadphase;
  std::unique_ptr<btSequentialImpulseConstraintSolver> _solver;
  std::unique_ptr<btOverlapFilterCallback> _filter;
  std::unique_ptr<btDiscreteDynamicsWorld> _world;

  // Keyed by joining order, which is also the order of everything done to them.
  std::map<std::uint64_t, std::unique_ptr<ColliderRecord>> _colliders;
  std::map<std::uint64_t, std::unique_ptr<BodyRecord>> _bodies;
  std::map<std::uint64_t, std::unique_ptr<JointRecord>> _joints;
  /// Found by object when walking up from a collider; never iterated.
  std::unordered_map<const SceneObject*, BodyRecord*> _bodyByObject;
  std::vector<BodyRecord*> _order;   ///< Bodies by depth, then by id.
  std::uint64_t _bodiesVersion = 1;  ///< Grows whenever a body joins or leaves.

  Vector3 _gravity{0, 0, 0};
  std::uint64_t _matrixVersion = 0;
  bool _changed = true;
  bool _orderChanged = true;
};

}  // namespace Engine::PhysicsDetail
