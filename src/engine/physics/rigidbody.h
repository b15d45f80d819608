#pragma once
/// Rigidbody: makes its object's colliders, and those of its children, one body that the simulation moves (or, when
/// kinematic, that moves only where it is put and pushes what it meets).
#include <array>
#include <cstdint>
#include <optional>
#include <string_view>
#include <utility>

#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace Engine {

namespace PhysicsDetail {
class BulletScene;
}

/// How AddForce's vector is read.
enum class ForceMode {
  Force,           ///< Newtons, spread over the next step.
  Acceleration,    ///< Units per second squared over the next step, whatever the mass.
  Impulse,         ///< Newton seconds, at once.
  VelocityChange,  ///< Units per second, at once, whatever the mass.
};

/// Axes the simulation may not move or turn the body along, in world space. Combine with |.
enum class RigidbodyConstraints : int {
  None = 0,
  FreezePositionX = 2,
  FreezePositionY = 4,
  FreezePositionZ = 8,
  FreezeRotationX = 16,
  FreezeRotationY = 32,
  FreezeRotationZ = 64,
  FreezePosition = 14,
  FreezeRotation = 112,
  FreezeAll = 126,
};

constexpr RigidbodyConstraints operator|(RigidbodyConstraints a, RigidbodyConstraints b) {
  return static_cast<RigidbodyConstraints>(static_cast<int>(a) | static_cast<int>(b));
}
constexpr bool HasAny(RigidbodyConstraints set, RigidbodyConstraints flags) {
  return (static_cast<int>(set) & static_cast<int>(flags)) != 0;
}

template <>
struct EnumNames<RigidbodyConstraints> {
  static constexpr std::array<std::pair<RigidbodyConstraints, std::string_view>, 10> values{{
      {RigidbodyConstraints::None, "None"},
      {RigidbodyConstraints::FreezePositionX, "FreezePositionX"},
      {RigidbodyConstraints::FreezePositionY, "FreezePositionY"},
      {RigidbodyConstraints::FreezePositionZ, "FreezePositionZ"},
      {RigidbodyConstraints::FreezeRotationX, "FreezeRotationX"},
      {RigidbodyConstraints::FreezeRotationY, "FreezeRotationY"},
      {RigidbodyConstraints::FreezeRotationZ, "FreezeRotationZ"},
      {RigidbodyConstraints::FreezePosition, "FreezePosition"},
      {RigidbodyConstraints::FreezeRotation, "FreezeRotation"},
      {RigidbodyConstraints::FreezeAll, "FreezeAll"},
  }};
};

/// Whether the drawn pose follows the physics steps smoothly between them.
enum class RigidbodyInterpolation {
  None,         ///< The transform jumps to each step's pose.
  Interpolate,  ///< Each frame shows the pose between the last two steps, so 50 steps look smooth at 60 frames.
};

template <>
struct EnumNames<RigidbodyInterpolation> {
  static constexpr std::array<std::pair<RigidbodyInterpolation, std::string_view>, 2> values{
      {{RigidbodyInterpolation::None, "None"}, {RigidbodyInterpolation::Interpolate, "Interpolate"}}};
};

class Rigidbody final : public Component {
 public:
  static void Describe(Type<Rigidbody>& type);

  float mass = 1;             ///< Kilograms.
  float drag = 0;             ///< Per second: each step keeps 1 / (1 + drag * step) of the velocity.
  float angularDrag = 0.05f;  ///< Per second, likewise for the turning speed.
  bool useGravity = true;
  /// Moved only by its transform or by MovePosition and MoveRotation; pushes dynamic bodies and is not pushed.
  bool isKinematic = false;
  RigidbodyConstraints constraints = RigidbodyConstraints::None;
  RigidbodyInterpolation interpolation = RigidbodyInterpolation::None;

  /// Units per second, as the last step left it (or as last set).
  Vector3 Velocity() const { return _velocity; }
  /// Taken up at the next step; a kinematic body ignores it.
  void SetVelocity(const Vector3& velocity);
  /// Radians per second about each world axis.
  Vector3 AngularVelocity() const { return _angularVelocity; }
  void SetAngularVelocity(const Vector3& velocity);

  /// Pushes the body's centre of mass at the next step; a kinematic body ignores it.
  void AddForce(const Vector3& force, ForceMode mode = ForceMode::Force);

  /// Moves the body there during the next step: a kinematic body travels (so it sweeps and pushes what lies on
  /// the way), a dynamic one is placed there.
  void MovePosition(const Vector3& position);
  void MoveRotation(const Quaternion& rotation);

  /// The object's pose in the simulation after the last step; the transform may show a pose between steps.
  Vector3 Position() const;
  Quaternion Rotation() const;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class PhysicsWorld;
  friend class PhysicsDetail::BulletScene;

  std::uint64_t _physicsId = 0;
  Vector3 _velocity{0, 0, 0};
  Vector3 _angularVelocity{0, 0, 0};
  bool _velocitySet = false;
  bool _angularVelocitySet = false;
  // Pushes waiting for the next step, one sum for each way of reading them.
  Vector3 _force{0, 0, 0};
  Vector3 _acceleration{0, 0, 0};
  Vector3 _impulse{0, 0, 0};
  Vector3 _velocityChange{0, 0, 0};
  std::optional<Vector3> _movePosition;
  std::optional<Quaternion> _moveRotation;
  std::optional<std::pair<Vector3, Quaternion>> _simulatedPose;
};

}  // namespace Engine
