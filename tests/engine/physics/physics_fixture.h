#pragma once
// Shared set-up for the physics tests: a harness with the physics types, shapes placed in one line, and a
// component that writes down every contact it hears.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/physics/collision.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/register_types.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/shape_colliders.h"
#include "engine/scene/scene_object.h"
#include "tests/support/harness.h"

namespace PhysicsTesting {

/// Writes "Callback other" for each contact callback into a journal the test owns.
class ContactJournal : public Engine::Component {
 public:
  std::vector<std::string>* lines = nullptr;

  void OnTriggerEnter(Engine::Collider& other) override { Write("TriggerEnter", other); }
  void OnTriggerStay(Engine::Collider& other) override { Write("TriggerStay", other); }
  void OnTriggerExit(Engine::Collider& other) override { Write("TriggerExit", other); }
  void OnCollisionEnter(const Engine::Collision& collision) override { Write("CollisionEnter", *collision.collider); }
  void OnCollisionStay(const Engine::Collision& collision) override { Write("CollisionStay", *collision.collider); }
  void OnCollisionExit(const Engine::Collision& collision) override { Write("CollisionExit", *collision.collider); }

 private:
  void Write(const char* what, Engine::Collider& other) const {
    if (lines != nullptr) lines->push_back(std::string(what) + " " + other.GetSceneObject().Name());
  }
};

/// The journal's lines with each run of equal lines written once: "TriggerStay x" ten times reads as one.
inline std::vector<std::string> Runs(const std::vector<std::string>& lines) {
  std::vector<std::string> runs;
  for (const auto& line : lines) {
    if (runs.empty() || runs.back() != line) runs.push_back(line);
  }
  return runs;
}

class PhysicsTest : public ::testing::Test {
 protected:
  PhysicsTest() { Engine::RegisterPhysicsTypes(harness.App().Types()); }

  Engine::SceneObject& Place(const std::string& name, const Engine::Vector3& position,
                             Engine::SceneObject* parent = nullptr) {
    Engine::SceneObject& object = harness.Object(name, parent);
    object.GetTransform().SetPosition(position);
    return object;
  }
  Engine::BoxCollider& Box(const std::string& name, const Engine::Vector3& position, const Engine::Vector3& size,
                           bool trigger = false) {
    auto& box = Place(name, position).AddComponent<Engine::BoxCollider>();
    box.size = size;
    box.isTrigger = trigger;
    return box;
  }
  Engine::SphereCollider& Sphere(const std::string& name, const Engine::Vector3& position, float radius,
                                 bool trigger = false) {
    auto& sphere = Place(name, position).AddComponent<Engine::SphereCollider>();
    sphere.radius = radius;
    sphere.isTrigger = trigger;
    return sphere;
  }
  Engine::Rigidbody& Body(Engine::SceneObject& object, bool kinematic = false, bool gravity = true) {
    auto& body = object.AddComponent<Engine::Rigidbody>();
    body.isKinematic = kinematic;
    body.useGravity = gravity;
    return body;
  }
  /// A journal on object, writing into journal.
  void Listen(Engine::SceneObject& object, std::vector<std::string>& journal) {
    object.AddComponent<ContactJournal>().lines = &journal;
  }
  Engine::PhysicsWorld& World() { return harness.App().Service<Engine::PhysicsWorld>(); }
  /// Steps frames until the physics has stepped count more times.
  void PhysicsSteps(int count) {
    int steps = 0;
    auto handle = World().stepping.Add([&] { ++steps; });
    while (steps < count) harness.Step();
    handle.Remove();
  }

  Testing::Harness harness;
};

}  // namespace PhysicsTesting
