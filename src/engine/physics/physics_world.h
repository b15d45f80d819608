#pragma once
/// PhysicsWorld: the process-wide simulation. It steps in Stage::PhysicsStep at the fixed step, keeps colliders,
/// bodies and joints in step with their objects, delivers contacts after each step, and answers queries.
///
/// A step: the bodies and colliders take up their transforms; `stepping` is raised (motors move their bodies
/// there); pending velocities, pushes and moves are applied; whatever moved since the last step is swept, so that
/// nothing fast passes through a thin collider or a trigger unseen; the simulation advances; dynamic bodies write
/// their poses back; then the contacts of the step are delivered, exits first, then entries, then stays, each
/// group in the order the colliders joined.
///
/// Queries see the colliders as the last step (or SyncTransforms) placed them, and colliders that have joined since.
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/event.h"
#include "engine/physics/physics_query.h"

namespace Engine {

class Application;
class CharacterJoint;
class Collider;
class PhysicsSettings;
class Rigidbody;

namespace PhysicsDetail {
class BulletScene;
class ContactTracker;
}  // namespace PhysicsDetail

class PhysicsWorld final : public Object {
 public:
  explicit PhysicsWorld(Application& app);
  ~PhysicsWorld() override;

  PhysicsSettings& Settings() const { return *_settings; }

  // Rays and swept shapes. direction need not be of unit length; a zero one meets nothing. The "All" forms give
  // every collider met, nearest first; the others the nearest.
  std::optional<RaycastHit> Raycast(const Vector3& origin, const Vector3& direction, float maxDistance = Math::Infinity,
                                    const QueryFilter& filter = {});
  std::vector<RaycastHit> RaycastAll(const Vector3& origin, const Vector3& direction,
                                     float maxDistance = Math::Infinity, const QueryFilter& filter = {});
  std::optional<RaycastHit> SphereCast(const Vector3& origin, float radius, const Vector3& direction,
                                       float maxDistance = Math::Infinity, const QueryFilter& filter = {});
  std::vector<RaycastHit> SphereCastAll(const Vector3& origin, float radius, const Vector3& direction,
                                        float maxDistance = Math::Infinity, const QueryFilter& filter = {});
  /// A capsule between the centres of its end balls, point1 and point2.
  std::optional<RaycastHit> CapsuleCast(const Vector3& point1, const Vector3& point2, float radius,
                                        const Vector3& direction, float maxDistance = Math::Infinity,
                                        const QueryFilter& filter = {});
  std::vector<RaycastHit> CapsuleCastAll(const Vector3& point1, const Vector3& point2, float radius,
                                         const Vector3& direction, float maxDistance = Math::Infinity,
                                         const QueryFilter& filter = {});

  // The colliders a shape overlaps, in the order they joined.
  std::vector<Ref<Collider>> OverlapSphere(const Vector3& center, float radius, const QueryFilter& filter = {});
  std::vector<Ref<Collider>> OverlapCapsule(const Vector3& point1, const Vector3& point2, float radius,
                                            const QueryFilter& filter = {});
  std::vector<Ref<Collider>> OverlapBox(const Vector3& center, const Vector3& halfExtents,
                                        const Quaternion& orientation = Math::Identity(),
                                        const QueryFilter& filter = {});

  /// How to move collider a, were its object at positionA and rotationA, out of collider b, were b's object at
  /// positionB and rotationB; nothing when they do not overlap.
  std::optional<Penetration> ComputePenetration(const Collider& a, const Vector3& positionA,
                                                const Quaternion& rotationA, const Collider& b,
                                                const Vector3& positionB, const Quaternion& rotationB);

  /// Makes queries see every transform as it is now, not as the last step left it.
  void SyncTransforms();

  /// Raised in each physics step once bodies and colliders have taken up their transforms, before the
  /// simulation: what moves a body there (MovePosition) is taken up by this very step.
  Event<> stepping;

  std::string DebugName() const override { return "PhysicsWorld"; }

 private:
  friend class Collider;
  friend class Rigidbody;
  friend class CharacterJoint;

  void Join(Collider& collider);
  void Leave(Collider& collider);
  void Join(Rigidbody& body);
  void Leave(Rigidbody& body);
  void Join(CharacterJoint& joint);
  void Leave(CharacterJoint& joint);
  std::uint64_t NextId() { return _nextId++; }

  void Step();
  void Interpolate();

  class SceneWatch;

  Application* _app;
  PhysicsSettings* _settings;
  std::unique_ptr<PhysicsDetail::BulletScene> _scene;
  std::unique_ptr<PhysicsDetail::ContactTracker> _contacts;
  std::unique_ptr<SceneWatch> _watch;
  std::uint64_t _nextId = 1;
};

}  // namespace Engine
