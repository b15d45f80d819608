// Contacts: triggers and collisions start, go on and stop in order, reach both sides, and leave nothing stale
// when a collider is switched off, deactivated or destroyed.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/physics/physics_settings.h"
#include "tests/engine/physics/physics_fixture.h"

namespace {

using Engine::Vector3;
using PhysicsTesting::Runs;
using Strings = std::vector<std::string>;

class ContactsTest : public PhysicsTesting::PhysicsTest {
 protected:
  /// A kinematic ball that its transform carries along x at speed (units per second) from x = from.
  Engine::SceneObject& Mover(float from, float speed) {
    auto& ball = Sphere("mover", Vector3(from, 0, 0), 0.25f);
    Body(ball.GetSceneObject(), true);
    moverSpeed = speed;
    return ball.GetSceneObject();
  }
  /// Frames, each moving the mover on by a frame's travel.
  void Travel(Engine::SceneObject& mover, int frames) {
    for (int i = 0; i < frames; ++i) {
      mover.GetTransform().Translate(Vector3(moverSpeed / 60.0f, 0, 0), true);
      harness.Step();
    }
  }
  float moverSpeed = 0;
};

TEST_F(ContactsTest, AKinematicBodyMovedByItsTransformEntersStaysAndLeavesAStaticTrigger) {
  Strings zone;
  Strings ball;
  Listen(Box("zone", Vector3(0), Vector3(1), true).GetSceneObject(), zone);
  auto& mover = Mover(-2, 3);
  Listen(mover, ball);
  Travel(mover, 100);
  EXPECT_EQ(Runs(zone), (Strings{"TriggerEnter mover", "TriggerStay mover", "TriggerExit mover"}));
  EXPECT_EQ(Runs(ball), (Strings{"TriggerEnter zone", "TriggerStay zone", "TriggerExit zone"}));
  EXPECT_GT(zone.size(), 10u);  // stays on every step while inside
  harness.ExpectNoErrors();
}

enum class MoverKind { ColliderWithoutBody, KinematicBody, DynamicBody };

class EveryMoverTest : public ContactsTest, public ::testing::WithParamInterface<MoverKind> {};

TEST_P(EveryMoverTest, TriggersAStaticZone) {
  Strings zone;
  Listen(Box("zone", Vector3(0), Vector3(1), true).GetSceneObject(), zone);
  auto& ball = Sphere("mover", Vector3(-2, 0, 0), 0.25f);
  const bool byTransform = GetParam() != MoverKind::DynamicBody;
  if (GetParam() != MoverKind::ColliderWithoutBody) {
    auto& body = Body(ball.GetSceneObject(), byTransform, false);
    if (!byTransform) body.SetVelocity(Vector3(3, 0, 0));
  }
  for (int i = 0; i < 100; ++i) {
    if (byTransform) ball.GetTransform().Translate(Vector3(3 / 60.0f, 0, 0), true);
    harness.Step();
  }
  EXPECT_EQ(Runs(zone), (Strings{"TriggerEnter mover", "TriggerStay mover", "TriggerExit mover"}));
}

INSTANTIATE_TEST_SUITE_P(Kinds, EveryMoverTest,
                         ::testing::Values(MoverKind::ColliderWithoutBody, MoverKind::KinematicBody,
                                           MoverKind::DynamicBody));

TEST_F(ContactsTest, ContactsAreToldInTheOrderTheCollidersJoined) {
  Strings ball;
  // Joined c, a, b: their names and places say nothing of the order.
  for (const char* name : {"c", "a", "b"}) Box(name, Vector3(0), Vector3(1), true);
  auto& mover = Mover(0, 0);
  Listen(mover, ball);
  harness.Step(3);
  ASSERT_GE(ball.size(), 3u);
  EXPECT_EQ(Strings(ball.begin(), ball.begin() + 3), (Strings{"TriggerEnter c", "TriggerEnter a", "TriggerEnter b"}));
}

/// Switches its own collider off while the contact goes on.
class SwitchOffOnStay : public Engine::Component {
 public:
  void OnTriggerStay(Engine::Collider& /*other*/) override { GetComponent<Engine::Collider>()->SetEnabled(false); }
};

enum class SwitchOff { DisableCollider, DeactivateObject, DisableFromItsOwnCallback };

class SwitchOffTest : public ContactsTest, public ::testing::WithParamInterface<SwitchOff> {};

TEST_P(SwitchOffTest, EndsTheContactAtOnceAndLeavesNothingStale) {
  Strings zone;
  Listen(Box("zone", Vector3(0), Vector3(1), true).GetSceneObject(), zone);
  auto& mover = Mover(0, 0);
  auto& collider = *mover.GetComponent<Engine::Collider>();
  if (GetParam() == SwitchOff::DisableFromItsOwnCallback) mover.AddComponent<SwitchOffOnStay>();
  PhysicsSteps(2);
  if (GetParam() == SwitchOff::DisableCollider) collider.SetEnabled(false);
  if (GetParam() == SwitchOff::DeactivateObject) mover.SetActive(false);
  ASSERT_FALSE(zone.empty());
  EXPECT_EQ(zone.back(), "TriggerExit mover");  // told at once, before any further step
  const auto told = zone.size();
  harness.Step(10);
  EXPECT_EQ(zone.size(), told);  // nothing stale goes on
  // Back on, it enters afresh: a pair left over would have gone on staying instead.
  if (GetParam() == SwitchOff::DisableFromItsOwnCallback) mover.GetComponent<SwitchOffOnStay>()->SetEnabled(false);
  mover.SetActive(true);
  collider.SetEnabled(true);
  harness.Step(3);
  ASSERT_GT(zone.size(), told);
  EXPECT_EQ(zone[told], "TriggerEnter mover");
  harness.ExpectNoErrors();
}

INSTANTIATE_TEST_SUITE_P(Ways, SwitchOffTest,
                         ::testing::Values(SwitchOff::DisableCollider, SwitchOff::DeactivateObject,
                                           SwitchOff::DisableFromItsOwnCallback));

/// Destroys what enters it, as a bullet kills a drone.
class DestroyWhatEnters : public Engine::Component {
 public:
  void OnTriggerEnter(Engine::Collider& other) override { App().Destroy(other.GetSceneObject()); }
};

class DestroyTest : public ContactsTest, public ::testing::WithParamInterface<bool> {};

TEST_P(DestroyTest, ThePartnerHearsExitOnceAndNothingAfter) {
  const bool byThePartner = GetParam();
  Strings zone;
  auto& zoneObject = Box("zone", Vector3(0), Vector3(1), true).GetSceneObject();
  Listen(zoneObject, zone);
  if (byThePartner) zoneObject.AddComponent<DestroyWhatEnters>();
  auto& mover = Mover(0, 0);
  Engine::Ref<Engine::SceneObject> held(mover);
  harness.Step(3);
  if (!byThePartner) harness.App().Destroy(mover);
  harness.Step(10);
  EXPECT_FALSE(held);
  ASSERT_FALSE(zone.empty());
  EXPECT_EQ(zone.back(), "TriggerExit mover");  // the name is read from the dying collider: it was still there
  EXPECT_EQ(std::count(zone.begin(), zone.end(), "TriggerExit mover"), 1);
  harness.ExpectNoErrors();
}

INSTANTIATE_TEST_SUITE_P(ByWhom, DestroyTest, ::testing::Bool());

TEST_F(ContactsTest, TheLayerMatrixStopsContactsBetweenLayersThatDoNotMeet) {
  harness.App().Service<Engine::PhysicsSettings>().IgnoreLayerCollision(8, 9);
  Strings zone;
  auto& zoneObject = Box("zone", Vector3(0), Vector3(1), true).GetSceneObject();
  zoneObject.SetLayer(8);
  Listen(zoneObject, zone);
  auto& floor = Box("floor", Vector3(0, -3, 0), Vector3(4, 0.2f, 4));
  floor.GetSceneObject().SetLayer(8);
  auto& mover = Mover(-2, 3);
  mover.SetLayer(9);
  auto& faller = Sphere("faller", Vector3(0, -2, 0), 0.25f).GetSceneObject();
  faller.SetLayer(9);
  Body(faller);
  Travel(mover, 100);
  EXPECT_TRUE(zone.empty());
  EXPECT_LT(faller.GetTransform().Position().y, -4);  // fell through the floor it may not meet

  // Meeting again, the same layers touch.
  harness.App().Service<Engine::PhysicsSettings>().IgnoreLayerCollision(8, 9, false);
  mover.SetName("again");
  mover.GetTransform().SetPosition(Vector3(-2, 0, 5));
  harness.Step();
  mover.GetTransform().SetPosition(Vector3(-2, 0, 0));
  Travel(mover, 100);
  EXPECT_EQ(Runs(zone), (Strings{"TriggerEnter again", "TriggerStay again", "TriggerExit again"}));
}

TEST_F(ContactsTest, ACompoundBodyTellsThePartsObjectAndTheBodysObject) {
  Strings crate;
  Strings lid;
  Box("floor", Vector3(0, -0.1f, 0), Vector3(10, 0.2f, 10));
  auto& crateObject = Place("crate", Vector3(0, 2, 0));
  auto& body = Body(crateObject);
  crateObject.AddComponent<Engine::BoxCollider>();
  auto& lidObject = Place("lid", Vector3(0.3f, 2.6f, 0), &crateObject);
  lidObject.AddComponent<Engine::BoxCollider>().size = Vector3(0.4f, 0.2f, 0.4f);
  Listen(crateObject, crate);
  Listen(lidObject, lid);
  harness.StepSeconds(2);
  EXPECT_EQ(lidObject.GetComponent<Engine::Collider>()->AttachedRigidbody(), &body);
  EXPECT_NEAR(crateObject.GetTransform().Position().y, 0.5f, 0.03f);  // resting on the floor, as one
  ASSERT_FALSE(crate.empty());
  EXPECT_EQ(crate.front(), "CollisionEnter floor");
  // The lid touches nothing itself, yet hears its body's contacts only through its own part: none.
  EXPECT_TRUE(lid.empty());

  // Knocked over so that the lid lands on the floor, the lid's object hears it too.
  crateObject.GetTransform().SetPosition(Vector3(0, 2, 0));
  crateObject.GetTransform().SetRotation(Engine::Math::Euler(Vector3(180, 0, 0)));
  harness.StepSeconds(2);
  ASSERT_FALSE(lid.empty());
  EXPECT_EQ(lid.front(), "CollisionEnter floor");
  EXPECT_NE(std::find(crate.begin(), crate.end(), "CollisionEnter floor"), crate.end());
}

}  // namespace
