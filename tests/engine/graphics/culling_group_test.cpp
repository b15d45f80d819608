// Culling groups report spheres coming into and leaving a camera's view, and changing distance band, headless too.
#include "engine/graphics/culling_group.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/graphics/camera.h"
#include "tests/support/harness.h"

namespace {

using Engine::CullingGroupEvent;

// The camera stays at the origin and looks along positive z until a test turns it. Events are
// copied into a list, so a test can step first and look at them afterwards.
class CullingGroups : public ::testing::Test {
 protected:
  CullingGroups() {
    camera = &harness.Object("camera").AddComponent<Engine::Camera>();
    group = std::make_unique<Engine::CullingGroup>(harness.App());
    group->SetTargetCamera(camera);
    group->onStateChanged.Add([this](const CullingGroupEvent& event) { events.push_back(event); });
  }
  Testing::Harness harness;
  Engine::Camera* camera = nullptr;
  // Declared after the harness so that it is destroyed before the application it was made with.
  std::unique_ptr<Engine::CullingGroup> group;
  std::vector<CullingGroupEvent> events;
};

TEST_F(CullingGroups, SpheresReportComingIntoViewAndLeavingItOnce) {
  // One sphere ahead, one behind and one about 79 degrees to the side.
  group->SetBoundingSpheres({{{0, 0, 10}, 1}, {{0, 0, -10}, 1}, {{50, 0, 10}, 1}});
  group->SetBoundingSphereCount(3);
  harness.Step();
  // Spheres that start out of view are not reported; only a change from unseen to seen is.
  ASSERT_EQ(events.size(), 1u);
  EXPECT_EQ(events[0].index, 0);
  EXPECT_TRUE(events[0].isVisible);
  EXPECT_TRUE(group->IsVisible(0));
  EXPECT_FALSE(group->IsVisible(1));

  events.clear();
  harness.Step(3);
  EXPECT_TRUE(events.empty());

  camera->GetTransform().SetEulerAngles({0, 180, 0});  // now facing the second sphere
  harness.Step();
  // Events come in order of index. The third sphere is now behind the camera, so it stays unseen
  // and silent.
  ASSERT_EQ(events.size(), 2u);
  EXPECT_EQ(events[0].index, 0);
  EXPECT_FALSE(events[0].isVisible);
  EXPECT_TRUE(events[0].wasVisible);
  EXPECT_EQ(events[1].index, 1);
  EXPECT_TRUE(events[1].isVisible);
}

TEST_F(CullingGroups, DistanceBandsCountFromTheReferencePoint) {
  group->SetBoundingSpheres({{{0, 0, 10}, 1}});
  group->SetBoundingSphereCount(1);
  // Two limits make bands: 0 up to 5, then 1 up to 20. The sphere 10 away is in band 1, and moving
  // the reference point to z 9 brings it into band 0.
  group->SetBoundingDistances({5, 20});
  group->SetDistanceReferencePoint({0, 0, 0});
  harness.Step();
  EXPECT_EQ(group->GetDistance(0), 1);
  // Drops the event of the sphere coming into view, so only the change of band is left.
  events.clear();
  group->SetDistanceReferencePoint({0, 0, 9});
  harness.Step();
  ASSERT_EQ(events.size(), 1u);
  EXPECT_EQ(events[0].currentDistance, 0);
  EXPECT_EQ(events[0].previousDistance, 1);
}

TEST_F(CullingGroups, AGroupThatIsGoneIsNoLongerChecked) {
  group->SetBoundingSpheres({{{0, 0, 10}, 1}});
  group->SetBoundingSphereCount(1);
  // The group goes before its first check, which would have reported this sphere as visible.
  group.reset();
  harness.Step();
  EXPECT_TRUE(events.empty());
}

}  // namespace
