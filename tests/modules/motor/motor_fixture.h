#pragma once
// Shared set-up for the motor tests: a harness with real physics colliders, a character with a simple controller
// that falls, walks and jumps as a test tells it, and a way to run a number of physics steps.
#include <gtest/gtest.h>

#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/physics/physics_world.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/shape_colliders.h"
#include "engine/scene/scene_object.h"
#include "modules/motor/character_motor.h"
#include "modules/motor/register_types.h"
#include "tests/support/harness.h"

namespace MotorTesting {

using Engine::Quaternion;
using Engine::Vector3;

/// Falls under gravity while not on stable ground, walks along the ground while on it, and jumps when told;
/// writes down what the motor told it.
class Driver final : public Engine::Component, public Motor::ICharacterController {
 public:
  struct Seen {
    bool stable;
    bool wasStable;
    friend bool operator==(const Seen&, const Seen&) = default;
  };

  Motor::CharacterMotor* motor = nullptr;
  Vector3 gravity{0, -30, 0};
  float maxFall = Engine::Math::Infinity;  ///< Units per second.
  Vector3 move{0, 0, 0};                   ///< Units per second, along the ground or through the air.
  std::optional<float> jump;               ///< Units per second upwards, taken in the next step.
  bool ungroundOnJump = true;
  std::optional<Quaternion> turnTo;
  const Engine::Collider* refused = nullptr;  ///< Not collided with.
  bool nothingIsStable = false;
  bool throwOnRotation = false;

  std::vector<Seen> seen;             ///< The grounding of each step, as UpdateVelocity saw it.
  std::vector<std::string> journal;   ///< The callbacks in order, while journaling.
  std::vector<std::string> discrete;  ///< Names of what the character was pushed out of.
  bool journaling = false;

  void UpdateRotation(Quaternion& rotation, float) override {
    Note("UpdateRotation");
    if (throwOnRotation) throw std::runtime_error("no rotation today");
    if (turnTo) rotation = *turnTo;
  }
  void UpdateVelocity(Vector3& velocity, float deltaTime) override {
    Note("UpdateVelocity");
    const Motor::GroundingReport& ground = motor->Grounding();
    seen.push_back({ground.isStableOnGround, motor->LastGrounding().isStableOnGround});
    if (jump) {
      if (ungroundOnJump) motor->ForceUnground();
      velocity = move + motor->CharacterUp() * *jump;
      jump.reset();
    } else if (ground.isStableOnGround) {
      velocity = motor->GetDirectionTangentToSurface(move, ground.groundNormal) * Engine::Math::Magnitude(move);
    } else {
      velocity += gravity * deltaTime;
      velocity.y = std::max(velocity.y, -maxFall);
      if (move != Vector3(0)) velocity.x = move.x, velocity.z = move.z;
    }
  }
  void BeforeCharacterUpdate(float) override { Note("BeforeCharacterUpdate"); }
  void PostGroundingUpdate(float) override { Note("PostGroundingUpdate"); }
  void AfterCharacterUpdate(float) override { Note("AfterCharacterUpdate"); }
  bool IsColliderValidForCollisions(const Engine::Collider& collider) override { return &collider != refused; }
  void OnGroundHit(Engine::Collider& collider, const Vector3&, const Vector3&, Motor::HitStabilityReport&) override {
    Note("OnGroundHit " + collider.GetSceneObject().Name());
  }
  void OnMovementHit(Engine::Collider& collider, const Vector3&, const Vector3&, Motor::HitStabilityReport&) override {
    Note("OnMovementHit " + collider.GetSceneObject().Name());
  }
  void ProcessHitStabilityReport(Engine::Collider&, const Vector3&, const Vector3&, const Vector3&, const Quaternion&,
                                 Motor::HitStabilityReport& report) override {
    if (nothingIsStable) report.isStable = false;
  }
  void OnDiscreteCollisionDetected(Engine::Collider& collider) override {
    discrete.push_back(collider.GetSceneObject().Name());
  }

 private:
  void Note(std::string what) {
    if (journaling) journal.push_back(std::move(what));
  }
};

struct Character {
  Motor::CharacterMotor* motor;
  Driver* driver;
};

class MotorTest : public ::testing::Test {
 protected:
  MotorTest() { Motor::RegisterMotorTypes(harness.App().Types()); }

  Engine::SceneObject& Place(const std::string& name, const Vector3& position,
                             const Quaternion& rotation = Engine::Math::Identity()) {
    Engine::SceneObject& object = harness.Object(name);
    object.GetTransform().SetPosition(position);
    object.GetTransform().SetRotation(rotation);
    return object;
  }
  Engine::BoxCollider& Box(const std::string& name, const Vector3& position, const Vector3& size,
                           const Quaternion& rotation = Engine::Math::Identity()) {
    auto& box = Place(name, position, rotation).AddComponent<Engine::BoxCollider>();
    box.size = size;
    return box;
  }
  /// A character of the default capsule (radius 0.5, height 2, feet at its origin).
  Character Make(const Vector3& feet) {
    Engine::SceneObject& object = Place("character", feet);
    auto& motor = object.AddComponent<Motor::CharacterMotor>();
    auto& driver = object.AddComponent<Driver>();
    driver.motor = &motor;
    motor.SetController(&driver);
    return {&motor, &driver};
  }
  /// Steps frames until the physics has stepped count more times.
  void Steps(int count) {
    int steps = 0;
    auto handle = harness.App().Service<Engine::PhysicsWorld>().stepping.Add([&] { ++steps; });
    while (steps < count) harness.Step();
    handle.Remove();
  }

  Testing::Harness harness;
};

}  // namespace MotorTesting
