#pragma once
/// Collider: the shape by which a scene object takes part in physics, following its object's transform, scale
/// included. With an enabled Rigidbody on its object or above, it is part of that body (a compound one when the
/// colliders are spread over children); without, it stays where its transform puts it.
#include <cstdint>

#include "engine/physics/collider_shape.h"
#include "engine/scene/component.h"

namespace Engine {

class Rigidbody;

class Collider : public Component {
 public:
  static void Describe(Type<Collider>& type);

  /// In the object's own space, before its scale.
  Vector3 center{0, 0, 0};
  /// Reports overlaps through OnTrigger callbacks and pushes nothing.
  bool isTrigger = false;

  /// The body this collider is part of: the nearest enabled Rigidbody on its object or above; nullptr when none.
  Rigidbody* AttachedRigidbody() const;

  /// The shape where an object at this pose and with this world scale would hold it.
  virtual ColliderShape Shape(const Vector3& position, const Quaternion& rotation, const Vector3& scale) const = 0;
  /// The shape where the object's transform holds it now.
  ColliderShape WorldShape() const;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class PhysicsWorld;
  std::uint64_t _physicsId = 0;  // given by the PhysicsWorld on first joining; orders contacts
};

}  // namespace Engine
