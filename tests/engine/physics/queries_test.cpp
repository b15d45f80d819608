// Queries: rays, swept shapes and overlaps meet what their filter lets them, nearest first, where it lies.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/physics/physics_settings.h"
#include "tests/engine/physics/physics_fixture.h"

namespace {

using Engine::QueryTriggers;
using Engine::Vector3;

// Checks the physics world's queries against shapes placed at known spots, so the expected
// distances follow from simple sums. Each test fills a fresh world through the fixture, calls a
// query directly and compares what it meets. The Names helpers turn results into object names
// without reordering them, so one comparison covers both membership and order. Only the test of
// moved colliders steps the harness; elsewhere queries run on colliders that have just joined or
// after an explicit SyncTransforms.
class QueriesTest : public PhysicsTesting::PhysicsTest {
 protected:
  static std::vector<std::string> Names(const std::vector<Engine::RaycastHit>& hits) {
    std::vector<std::string> names;
    names.reserve(hits.size());
    for (const auto& hit : hits) names.push_back(hit.GetSceneObject().Name());
    return names;
  }
  // Each reference is followed unchecked, so the colliders found must still be alive when this is
  // called.
  static std::vector<std::string> Names(const std::vector<Engine::Ref<Engine::Collider>>& colliders) {
    std::vector<std::string> names;
    names.reserve(colliders.size());
    for (const auto& collider : colliders) names.push_back(collider->GetSceneObject().Name());
    return names;
  }
};

TEST_F(QueriesTest, AMaskedRaycastSkipsALayerAndReportsWhereItHits) {
  Box("near", Vector3(0, 0, 2), Vector3(1)).GetSceneObject().SetLayer(8);
  Box("far", Vector3(0, 0, 4), Vector3(1)).GetSceneObject().SetLayer(9);
  // Seen before any step: colliders that have just joined take part in queries.
  auto hit = World().Raycast(Vector3(0), Vector3(0, 0, 3), 10);
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit->GetSceneObject().Name(), "near");
  // The near face lies at 2 - 0.5 = 1.5. The direction passed in has length 3, so this also shows
  // that distance is in world units and not in multiples of the direction.
  EXPECT_NEAR(hit->distance, 1.5f, 1e-3f);
  EXPECT_NEAR(hit->point.z, 1.5f, 1e-3f);
  EXPECT_NEAR(hit->normal.z, -1, 1e-3f);

  // The mask holds one bit per layer: 1 << 9 lets in layer 9 alone, so the ray passes through the
  // box on layer 8.
  auto masked = World().Raycast(Vector3(0), Vector3(0, 0, 1), 10, {.layerMask = 1 << 9});
  ASSERT_TRUE(masked);
  EXPECT_EQ(masked->GetSceneObject().Name(), "far");
  EXPECT_NEAR(masked->distance, 3.5f, 1e-3f);
  EXPECT_FALSE(World().Raycast(Vector3(0), Vector3(0, 0, 1), 3, {.layerMask = 1 << 9}));  // out of reach
  EXPECT_EQ(Names(World().RaycastAll(Vector3(0), Vector3(0, 0, 1), 10)), (std::vector<std::string>{"near", "far"}));
  auto ball = World().SphereCast(Vector3(0), 0.5f, Vector3(0, 0, 1), 10, {.layerMask = 1 << 9});
  ASSERT_TRUE(ball);
  EXPECT_EQ(ball->GetSceneObject().Name(), "far");
  // A cast reports how far the sphere's centre travels: the far face at 3.5 less the radius 0.5.
  EXPECT_NEAR(ball->distance, 3, 1e-2f);
}

TEST_F(QueriesTest, TriggersAreMetAsTheFilterOrTheSettingsSay) {
  Box("zone", Vector3(0, 0, 2), Vector3(1), true);
  Box("wall", Vector3(0, 0, 4), Vector3(1));
  auto first = [&](QueryTriggers triggers) {
    // The result is dereferenced unchecked; the solid wall behind the zone gives every filter
    // something to hit.
    return World().Raycast(Vector3(0), Vector3(0, 0, 1), 10, {.triggers = triggers})->GetSceneObject().Name();
  };
  EXPECT_EQ(first(QueryTriggers::Collide), "zone");
  EXPECT_EQ(first(QueryTriggers::Ignore), "wall");
  EXPECT_EQ(first(QueryTriggers::UseGlobal), "zone");
  harness.App().Service<Engine::PhysicsSettings>().queriesHitTriggers = false;
  EXPECT_EQ(first(QueryTriggers::UseGlobal), "wall");
  // An explicit filter wins over the global setting, which is still off here.
  EXPECT_EQ(first(QueryTriggers::Collide), "zone");
}

TEST_F(QueriesTest, ACapsuleCastMeetsTheFloorBelowAndSkipsTheBodyItIsToldToIgnore) {
  Box("floor", Vector3(0, -0.5f, 0), Vector3(10, 1, 10));
  auto& player = Place("player", Vector3(0, 3, 0));
  auto& capsule = player.AddComponent<Engine::CapsuleCollider>();
  capsule.radius = 0.5f;
  capsule.height = 2;
  auto& body = Body(player, true);
  // The height includes the round caps, so the cap centres lie 2 / 2 - 0.5 = 0.5 above and below y
  // = 3.
  const auto [bottom, top] = capsule.WorldShape().CapsulePoints();
  EXPECT_NEAR(bottom.y, 2.5f, 1e-5f);
  EXPECT_NEAR(top.y, 3.5f, 1e-5f);

  // Cast from inside its own capsule: without the filter it meets itself at once.
  auto itself = World().CapsuleCast(bottom, top, 0.5f, Vector3(0, -1, 0), 5);
  ASSERT_TRUE(itself);
  EXPECT_EQ(itself->GetSceneObject().Name(), "player");
  auto hit = World().CapsuleCast(bottom, top, 0.5f, Vector3(0, -1, 0), 5, {.ignoreBody = &body});
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit->GetSceneObject().Name(), "floor");
  // The lower cap's lowest point starts at 2.5 - 0.5 = 2, and the floor's top is at 0. A reach of
  // 1.9 therefore falls just short below.
  EXPECT_NEAR(hit->distance, 2, 0.01f);
  EXPECT_NEAR(hit->normal.y, 1, 1e-3f);
  EXPECT_NEAR(hit->point.y, 0, 0.01f);
  EXPECT_FALSE(World().CapsuleCast(bottom, top, 0.5f, Vector3(0, -1, 0), 1.9f, {.ignoreBody = &body}));
  EXPECT_FALSE(World().CapsuleCast(bottom, top, 0.5f, Vector3(0, 1, 0), 5, {.ignoreBody = &body}));
}

TEST_F(QueriesTest, OverlapsFindEveryColliderTheShapeTouchesInJoiningOrder) {
  Sphere("b", Vector3(2, 0, 0), 0.5f);
  Box("a", Vector3(-2, 0, 0), Vector3(1));
  Box("zone", Vector3(0, 3, 0), Vector3(1), true);
  // The ball joined first, so joining order differs from the order of the names.
  const std::vector<std::string> both{"b", "a"};
  // Both shapes begin 1.5 from the origin, between the two radii tried; the zone starts at y =
  // 2.5, beyond either.
  EXPECT_EQ(Names(World().OverlapSphere(Vector3(0), 1.6f)), both);
  EXPECT_TRUE(World().OverlapSphere(Vector3(0), 1.4f).empty());
  // The box is given by half extents: 1.6 reaches past 1.5, whereas a full width of 1.6 would stop
  // at 0.8.
  EXPECT_EQ(Names(World().OverlapBox(Vector3(0), Vector3(1.6f, 0.1f, 0.1f))), both);
  // The quarter turn about z stands the long side upright, reaching y = 2.6 and leaving only 0.1
  // along x.
  EXPECT_EQ(Names(World().OverlapBox(Vector3(0), Vector3(2.6f, 0.1f, 0.1f), Engine::Math::Euler(Vector3(0, 0, 90)))),
            std::vector<std::string>{"zone"});
  EXPECT_EQ(Names(World().OverlapCapsule(Vector3(-1, 0, 0), Vector3(1, 0, 0), 0.6f)), both);
  EXPECT_EQ(Names(World().OverlapCapsule(Vector3(-1, 0, 0), Vector3(1, 0, 0), 0.6f, {.layerMask = 0})),
            std::vector<std::string>{});
}

TEST_F(QueriesTest, QueriesSeeAMovedColliderAfterTheNextStepOrWhenSynced) {
  auto& box = Box("box", Vector3(0, 0, 2), Vector3(1));
  ASSERT_TRUE(World().Raycast(Vector3(0), Vector3(0, 0, 1), 10));
  box.GetTransform().SetPosition(Vector3(5, 0, 2));
  EXPECT_TRUE(World().Raycast(Vector3(0), Vector3(0, 0, 1), 10));  // not yet
  World().SyncTransforms();
  EXPECT_FALSE(World().Raycast(Vector3(0), Vector3(0, 0, 1), 10));
  box.GetTransform().SetPosition(Vector3(0, 0, 2));
  // Stepping brings the new pose in by itself, without a call to SyncTransforms.
  harness.StepSeconds(0.05f);
  EXPECT_TRUE(World().Raycast(Vector3(0), Vector3(0, 0, 1), 10));
}

TEST_F(QueriesTest, AColliderIsSeenWhereItsAncestorsNowPutItAfterAChangeAnywhereUpTheChain) {
  auto& grand = Place("grand", Vector3(0));
  auto& parent = Place("parent", Vector3(0), &grand);
  auto& box = Place("box", Vector3(0, 0, 2), &parent).AddComponent<Engine::BoxCollider>();
  // Syncs first, so each call sees the latest hierarchy; -1 stands for a miss, as no real distance
  // is negative.
  auto distance = [&](float x) {
    World().SyncTransforms();
    const auto hit = World().Raycast(Vector3(x, 0, 0), Vector3(0, 0, 1), 20);
    return hit ? hit->distance : -1.0f;
  };
  EXPECT_NEAR(distance(0), 1.5f, 1e-3f);
  grand.GetTransform().SetPosition(Vector3(5, 0, 0));
  EXPECT_EQ(distance(0), -1.0f);
  EXPECT_NEAR(distance(5), 1.5f, 1e-3f);
  parent.GetTransform().SetLocalScale(Vector3(3));  // the box three times as large, and three times as far
  // The centre moves to z = 6 and the half size grows to 1.5, so the face is at 4.5. The box now
  // spans x from 3.5 to 6.5; unscaled it would end at 5.5 and the ray at 6.2 would miss.
  EXPECT_NEAR(distance(6.2f), 4.5f, 1e-3f);
  // Passing false keeps the local pose, so the box drops its ancestors' offset and scale and
  // returns to (0, 0, 2).
  box.GetSceneObject().SetParent(nullptr, false);
  EXPECT_NEAR(distance(0), 1.5f, 1e-3f);
  EXPECT_EQ(distance(5), -1.0f);
}

TEST_F(QueriesTest, PenetrationSaysHowToMoveOneColliderOutOfAnother) {
  auto& ground = Box("ground", Vector3(0, -0.5f, 0), Vector3(10, 1, 10));
  auto& ball = Sphere("ball", Vector3(0), 0.5f);
  const Engine::Quaternion still = Engine::Math::Identity();
  // The poses come from the arguments, not the transforms: the ball is tried at y = 0.2, its
  // lowest point 0.3 below the ground's top.
  auto sunk = World().ComputePenetration(ball, Vector3(0, 0.2f, 0), still, ground, Vector3(0, -0.5f, 0), still);
  ASSERT_TRUE(sunk);
  EXPECT_NEAR(sunk->direction.y, 1, 1e-3f);
  EXPECT_NEAR(sunk->distance, 0.3f, 1e-3f);
  EXPECT_FALSE(World().ComputePenetration(ball, Vector3(0, 0.6f, 0), still, ground, Vector3(0, -0.5f, 0), still));
}

}  // namespace
