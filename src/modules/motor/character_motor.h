#pragma once
/// CharacterMotor: moves a character's capsule through the physics world once per physics step, as its controller
/// asks, by sweeps that slide along what they meet; keeps it on stable ground, pushes it out of what moves into it,
/// and reports what it stands on in this step and the one before.
///
/// The motor keeps a CapsuleCollider and a kinematic Rigidbody on its object (adding them when missing): the
/// collider is the character to everything else, and the body carries each step's pose into the simulation.
/// Between steps the transform shows a pose between the last two; moving the transform from outside puts the
/// character there.
#include <optional>
#include <string_view>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/physics/physics_query.h"
#include "engine/scene/component.h"
#include "modules/motor/character_controller.h"
#include "modules/motor/grounding_report.h"

namespace Engine {
class CapsuleCollider;
class Collider;
class PhysicsWorld;
class Rigidbody;
}  // namespace Engine

namespace Motor {

class MotorSystem;

class CharacterMotor final : public Engine::Component {
 public:
  static void Describe(Engine::Type<CharacterMotor>& type);

  /// Units kept between the capsule and whatever it comes to rest against, so that the next sweep starts clear.
  static constexpr float CollisionOffset = 0.01f;
  /// Units below the capsule within which ground is found when the character did not stand on stable ground.
  static constexpr float GroundProbeDistance = 0.05f;

  // The capsule, in the object's own space, standing along the character's up. Content sets these; at run time
  // use SetCapsuleDimensions.
  float capsuleRadius = 0.5f;
  float capsuleHeight = 2;   ///< End to end, caps included; never less than twice the radius.
  float capsuleYOffset = 1;  ///< From the object's origin to the capsule's centre: 1 puts the feet at the origin.

  /// Degrees from the character's up within which a surface can be stood on.
  float maxStableSlopeAngle = 60;
  /// Units below a character that stood on stable ground within which ground keeps it (down slopes, off small
  /// drops), unless ungrounded.
  float groundSnapDistance = 0.5f;
  int maxMovementIterations = 5;     ///< Sweeps a step's move may take, sliding after each hit.
  int maxDecollisionIterations = 3;  ///< Passes made to push the capsule out of what moved into it.
  /// Keeps the character in the plane through its position with this normal (and moves only along the plane).
  bool constrainToPlane = false;
  Engine::Vector3 planeNormal{0, 0, 1};
  /// The transform shows the pose between the last two steps, so that 50 steps look smooth at 60 frames.
  bool interpolate = true;

  /// Whom the motor asks each step; without one the character is only kept out of what moves into it.
  void SetController(Engine::Ref<ICharacterController> controller) { _controller = std::move(controller); }

  void SetCapsuleDimensions(float radius, float height, float yOffset);

  /// The pose the last step reached; the transform may show one between steps.
  const Engine::Vector3& Position() const { return _position; }
  const Engine::Quaternion& Rotation() const { return _rotation; }

  Engine::Vector3 CharacterUp() const;
  Engine::Vector3 CharacterForward() const;

  /// What this step found below the character, and what the step before found.
  const GroundingReport& Grounding() const { return _grounding; }
  const GroundingReport& LastGrounding() const { return _lastGrounding; }
  /// direction turned into the surface with that normal, keeping its heading about the character's up; unit
  /// length, or zero when direction is zero or along up.
  Engine::Vector3 GetDirectionTangentToSurface(const Engine::Vector3& direction,
                                               const Engine::Vector3& surfaceNormal) const;

  /// The motor neither looks for ground nor keeps the character on it for the steps that begin within seconds:
  /// what lets a jump leave the ground.
  void ForceUnground(float seconds = 0.1f);

 protected:
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class MotorSystem;

  /// Seconds of ungrounding left that count as none: what float steps leave over.
  static constexpr float UngroundTolerance = 1e-5f;

  struct CapsuleAt {
    Engine::Vector3 bottom;  ///< The centre of the lower end ball.
    Engine::Vector3 top;
    float radius;
  };

  /// One physics step of deltaTime seconds; called by the motor system while the world steps.
  void Step(float deltaTime);
  /// The transform now shows what the simulation wrote; anything else found there later was put there.
  void NoteShownPose();
  /// Shows the pose fraction (0 to 1) of the way through the last step, unless the transform was moved since.
  void ShowBetweenSteps(float fraction);

  /// A transform moved from outside puts the character there, without sweeping or interpolating; a constraining
  /// plane moves with it.
  void TakeUpMovedTransform();
  void Decollide();
  void ProbeGround(float deltaTime);
  void Move(Engine::Vector3 displacement);
  /// The move away from hit's surface that leaves CollisionOffset between it and a capsule that went travel
  /// units along direction towards it.
  Engine::Vector3 Clearance(const Engine::RaycastHit& hit, const Engine::Vector3& direction, float travel) const;
  /// Whether hit's surface can be stood on: the motor's judgement, which the controller may overrule.
  HitStabilityReport Judge(const Engine::RaycastHit& hit);
  /// The plane a move slides along after meeting a surface with this normal.
  Engine::Vector3 ObstructionNormal(const Engine::Vector3& normal, bool stable) const;
  bool IsStableOnNormal(const Engine::Vector3& normal) const;
  bool MustUnground() const { return _ungroundTime > UngroundTolerance; }

  CapsuleAt CapsuleFor(const Engine::Vector3& position) const;
  Engine::QueryFilter Filter() const;
  bool Collides(const Engine::Collider& collider);
  /// The nearest collider the capsule, swept from position, meets within distance, besides skip.
  std::optional<Engine::RaycastHit> Sweep(const Engine::Vector3& position, const Engine::Vector3& direction,
                                          float distance, const Engine::Collider* skip = nullptr);
  Engine::Vector3 Constrained(const Engine::Vector3& motion) const;
  void KeepToPlane();

  /// Asks the controller, if there is one; what it throws is logged and the step goes on.
  template <typename F>
  void Ask(std::string_view what, F&& call);

  Engine::Ref<ICharacterController> _controller;
  Engine::Ref<Engine::CapsuleCollider> _capsule;
  Engine::Ref<Engine::Rigidbody> _body;
  Engine::PhysicsWorld* _world = nullptr;  // a service of the application, which outlives every component
  Engine::QueryFilter _filter;             // what this step's queries meet

  Engine::Vector3 _position{0, 0, 0};
  Engine::Quaternion _rotation{1, 0, 0, 0};
  Engine::Vector3 _velocity{0, 0, 0};  ///< Units per second, as the last step left it after sliding.
  Engine::Vector3 _planePoint{0, 0, 0};
  // The pose before the last step, which the drawn one starts from.
  Engine::Vector3 _previousPosition{0, 0, 0};
  Engine::Quaternion _previousRotation{1, 0, 0, 0};
  // The transform's pose as the simulation or the motor last left it.
  Engine::Vector3 _shownPosition{0, 0, 0};
  Engine::Quaternion _shownRotation{1, 0, 0, 0};

  GroundingReport _grounding;
  GroundingReport _lastGrounding;
  float _ungroundTime = 0;               ///< Seconds.
  std::vector<Engine::Vector3> _planes;  // normals a move has slid along in this step
};

}  // namespace Motor
