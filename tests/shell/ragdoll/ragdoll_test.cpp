// The ragdoll switch turns a character's bones from triggers carried by the animation into solid bodies that fall,
// freezes and disables what carried the character while it lived, and turns its animator off; the authoring tool
// sets the bones' options at once, scales their masses and removes the ragdoll's parts.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/animation/animator.h"
#include "engine/physics/character_joint.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/shape_colliders.h"
#include "shell/ragdoll/player_ragdoll.h"
#include "shell/ragdoll/ragdoll_setter.h"
#include "tests/support/harness.h"

namespace {

using Engine::BoxCollider;
using Engine::Rigidbody;
using Engine::SceneObject;

/// A carrier holding a character whose hips and leg are kinematic triggers, with a spare bone left inactive.
class RagdollTest : public ::testing::Test {
 protected:
  // The spare is switched off before the ragdoll is added, so the ragdoll never sees it active.
  // The closing step runs one frame, and tests rely on the ragdoll having filled its references
  // and noted its carriers by then.
  RagdollTest()
      : carrier(harness.Object("Carrier")),
        character(harness.Object("Character", &carrier)),
        hips(harness.Object("Hips", &character)),
        leg(harness.Object("Leg", &hips)),
        spare(harness.Object("Spare", &character)) {
    carrier.AddComponent<BoxCollider>().size = {4, 0.2f, 4};
    carrier.AddComponent<Rigidbody>().isKinematic = true;
    animator = &character.AddComponent<Engine::Animator>();
    character.AddComponent<Engine::CapsuleCollider>();
    // This body is dynamic but weightless, so a living character keeps its height, and SetDead has
    // a real change to make when it turns the body kinematic.
    character.AddComponent<Rigidbody>().useGravity = false;
    character.GetTransform().SetLocalPosition({0, 3, 0});
    // Local heights add up: above the carrier the hips stand at 3 + 0.5 = 3.5 and the leg at 3.5 -
    // 1 = 2.5, which leaves room to fall.
    hips.GetTransform().SetLocalPosition({0, 0.5f, 0});
    leg.GetTransform().SetLocalPosition({0, -1, 0});
    for (SceneObject* bone : {&hips, &leg, &spare}) {
      Bone(*bone);
    }
    // The joint takes the hips' body, so it has to come after the loop that gives each bone one.
    leg.AddComponent<Engine::CharacterJoint>().connectedBody = hips.GetComponent<Rigidbody>();
    spare.SetActive(false);
    ragdoll = &character.AddComponent<Ostwick::PlayerRagdoll>();
    harness.Step();
  }

  static void Bone(SceneObject& bone) {
    auto& collider = bone.AddComponent<BoxCollider>();
    collider.size = {0.3f, 0.8f, 0.3f};
    collider.isTrigger = true;
    bone.AddComponent<Rigidbody>().isKinematic = true;
  }
  static Rigidbody& Body(SceneObject& object) { return *object.GetComponent<Rigidbody>(); }
  // The character wears a capsule, so this suits the bones and the carrier. Checks that include
  // the character ask for Engine::Collider instead.
  static BoxCollider& Box(SceneObject& object) { return *object.GetComponent<BoxCollider>(); }
  static float Height(SceneObject& object) { return object.GetTransform().Position().y; }

  /// What SetDead leaves, once or twice.
  void ExpectDead() {
    for (SceneObject* bone : {&hips, &leg}) {
      SCOPED_TRACE(bone->Name());
      EXPECT_FALSE(Box(*bone).isTrigger);
      EXPECT_TRUE(Box(*bone).Enabled());
      EXPECT_FALSE(Body(*bone).isKinematic);
    }
    // The character is listed among the bones and is a carrier as well. Its capsule must end up
    // disabled and its body kinematic, so the carrier's treatment has to win over the bone's.
    for (SceneObject* carried : {&character, &carrier}) {
      SCOPED_TRACE(carried->Name());
      EXPECT_FALSE(carried->GetComponent<Engine::Collider>()->Enabled());
      EXPECT_TRUE(Body(*carried).isKinematic);
    }
    EXPECT_FALSE(animator->Enabled());
  }

  // Members are initialised in this order whatever the constructor's list says. The harness must
  // stay first because it makes the objects, and each parent must precede its child.
  Testing::Harness harness;
  SceneObject& carrier;
  SceneObject& character;
  SceneObject& hips;
  SceneObject& leg;
  SceneObject& spare;
  Engine::Animator* animator;
  Ostwick::PlayerRagdoll* ragdoll;
};

TEST_F(RagdollTest, WhatContentLeavesEmptyIsFilledFromTheCharacterAndItsActiveBones) {
  EXPECT_EQ(ragdoll->animator, animator);
  std::vector<std::string> colliders;
  colliders.reserve(ragdoll->colliders.size());
  for (const auto& collider : ragdoll->colliders) colliders.push_back(collider->GetSceneObject().Name());
  std::vector<std::string> bodies;
  bodies.reserve(ragdoll->rigidbodies.size());
  for (const auto& body : ragdoll->rigidbodies) bodies.push_back(body->GetSceneObject().Name());
  // The character comes first, then its bones from parent to child. The carrier is missing because
  // it lies above the character, and the spare because it is inactive.
  const std::vector<std::string> expected = {"Character", "Hips", "Leg"};
  EXPECT_EQ(colliders, expected);
  EXPECT_EQ(bodies, expected);
}

TEST_F(RagdollTest, DeathTurnsTheBonesDynamicAndSolidFreezesWhatCarriedThemAndStopsTheAnimator) {
  const float alive = Height(hips);
  harness.StepSeconds(0.5f);
  EXPECT_FLOAT_EQ(Height(hips), alive) << "carried by the animation while alive";

  ragdoll->SetDead();
  ExpectDead();
  // Taken after SetDead, so the later comparison shows that the frozen character stays put while
  // its bones drop. The local hides the fixture's member, hence this-> around it.
  const float character = Height(this->character);
  harness.StepSeconds(0.5f);
  EXPECT_LT(Height(hips), alive - 0.5f) << "falls under gravity";
  EXPECT_FLOAT_EQ(Height(this->character), character);

  // A second call on a ragdoll that is already dead must leave the same state and log no error.
  ragdoll->SetDead();
  ExpectDead();
  harness.ExpectNoErrors();
}

TEST_F(RagdollTest, TheCarriersAreTakenOnceWhenTheSceneStarts) {
  // The box arrives after the fixture's first frame, too late to be a carrier. It starts as a
  // trigger so that SetDead has something to flip.
  auto& added = character.AddComponent<BoxCollider>();
  added.isTrigger = true;
  // Refreshing the references puts the new box among the bones but must not take the carriers
  // again; otherwise SetDead would disable it.
  ragdoll->GetReferences();

  ragdoll->SetDead();

  EXPECT_FALSE(added.isTrigger) << "a bone now";
  EXPECT_TRUE(added.Enabled()) << "not among the carriers, which were taken at the start";
  EXPECT_FALSE(character.GetComponent<Engine::CapsuleCollider>()->Enabled()) << "a bone and a carrier: a carrier";
}

TEST_F(RagdollTest, TheAuthoringToolTurnsEveryBodyBackToKinematicAndEveryColliderBackToATrigger) {
  // Dying first makes the hips and leg dynamic and solid, so the setter has something to turn
  // back.
  ragdoll->SetDead();
  harness.Step();
  // Placed on the carrier, the setter reaches all five objects, the inactive spare included.
  auto& setter = carrier.AddComponent<Ostwick::RagdollSetter>();
  setter.isKinematic = true;
  setter.isTrigger = true;

  setter.UpdateRigidBodies(false);
  setter.UpdateColliders(false);
  const float fallen = Height(hips);
  harness.StepSeconds(0.5f);

  for (SceneObject* object : {&carrier, &character, &hips, &leg, &spare}) {
    SCOPED_TRACE(object->Name());
    EXPECT_TRUE(Body(*object).isKinematic);
    // The test sets no drag itself; 0.3 is expected from the setter's untouched options.
    EXPECT_EQ(Body(*object).drag, 0.3f);
    EXPECT_EQ(Body(*object).angularDrag, 0.3f);
    EXPECT_TRUE(object->GetComponent<Engine::Collider>()->isTrigger);
  }
  EXPECT_FLOAT_EQ(Height(hips), fallen) << "held again";
}

TEST_F(RagdollTest, TheAuthoringToolsOperationsSayWhatTheyDid) {
  auto& setter = character.AddComponent<Ostwick::RagdollSetter>();
  setter.enableProjection = true;
  struct Case {
    std::string name;
    std::function<void()> act;
    std::vector<std::string> logged;
  };
  // The cases run in order on the same character, so their effects add up. Masses are scaled in
  // one case only: 1 x 1.5 = 1.5, where a second scaling would give 2.25.
  const std::vector<Case> cases = {
      {"all", [&] { setter.UpdateAll(); }, {"Rigidbody Updated!", "Colliders Updated!", "Joints Updated!"}},
      {"bodies quietly", [&] { setter.UpdateRigidBodies(false); }, {}},
      {"colliders quietly", [&] { setter.UpdateColliders(false); }, {}},
      {"masses", [&] { setter.ChangeMasses(1.5f); }, {"Rigidbody Mass Updated By factor 1.5"}},
  };
  for (const Case& given : cases) {
    SCOPED_TRACE(given.name);
    harness.App().GetLog().Clear();
    given.act();
    std::vector<std::string> logged;
    for (const auto& line : harness.App().GetLog().Lines()) logged.push_back(line.text);
    // The whole log is compared, so an extra line or a changed order fails, and an empty list
    // demands silence.
    EXPECT_EQ(logged, given.logged);
  }
  EXPECT_TRUE(leg.GetComponent<Engine::CharacterJoint>()->enableProjection);
  EXPECT_FALSE(leg.GetComponent<Engine::CharacterJoint>()->enablePreprocessing);
  EXPECT_FLOAT_EQ(Body(spare).mass, 1.5f) << "inactive bones too";
  EXPECT_FLOAT_EQ(Body(carrier).mass, 1) << "only the own object and below";

  setter.DeleteAll();
  // A frame passes before the queries, so removals that wait for the end of the frame count too.
  // The true in each query includes inactive objects, and so the spare.
  harness.Step();
  EXPECT_TRUE(character.GetComponentsInChildren<Engine::CharacterJoint>(true).empty());
  EXPECT_TRUE(character.GetComponentsInChildren<Engine::Collider>(true).empty());
  EXPECT_TRUE(character.GetComponentsInChildren<Rigidbody>(true).empty());
  EXPECT_TRUE(carrier.GetComponent<Rigidbody>() != nullptr);

  harness.App().GetLog().Clear();
  setter.UpdateJoints();
  EXPECT_TRUE(harness.Logged("Joints Updated!")) << "also with no joints left";
}

}  // namespace
