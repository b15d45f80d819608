// The small scene services as a level uses them: the interruption flag, the shared culling group, the billboard,
// the view that hides itself and the food converter.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

#include "arcade_idle/register_types.h"
#include "arcade_idle/services/auto_hide_after.h"
#include "arcade_idle/services/culling_group_manager.h"
#include "arcade_idle/services/food_converter.h"
#include "arcade_idle/services/force_sibling_index.h"
#include "arcade_idle/services/interruption_manager.h"
#include "arcade_idle/services/look_at_cam.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/register_types.h"
#include "engine/scene/application.h"
#include "engine/scene/assets.h"
#include "engine/ui/register_types.h"
#include "modules/views/view.h"
#include "tests/support/harness.h"
#include "tests/support/temp_folder.h"

namespace {

using Engine::Vector3;

/// A food resource whose pickups are plain objects, and a food converter that accepts it.
class Content final : public Testing::TempFolder {
 public:
  // Every file is written here, before the harness that reads this folder is constructed.
  Content() {
    std::filesystem::create_directories(Path() / "data");
    std::filesystem::create_directories(Path() / "templates");
    Put("build.json", R"({"scenes": []})");
    // Assets refer to each other by path without the .json ending, so the food names its pickup
    // template as templates/food, and the converter names this resource as data/food.
    Put("data/food.json", R"({"type": "ResourceData", "resourceId": 3, "unitCollectibleObject": "templates/food"})");
    Put("templates/food.json", R"({"name": "Food"})");
    Put("templates/converter.json", R"({"name": "Converter", "position": [2, 0, 0],
      "components": [{"type": "FoodConverter", "acceptableResource": "data/food", "spreadFactor": 2}]})");
  }
};

// Each test gets its own content folder and application. The types are registered before a test
// adds a component or loads a template, because the converter template names its component type by
// string.
class SceneServices : public testing::Test {
 protected:
  SceneServices() : harness({.assets = content.Path()}) {
    Engine::RegisterGraphicsTypes(harness.App().Types());
    Engine::RegisterUiTypes(harness.App().Types());
    ArcadeIdle::RegisterTypes(harness.App().Types());
    harness.Step();
  }
  // Makes the camera that the culling group and the billboard are expected to find for themselves.
  // The tag and the position are set before the Camera component is added.
  Engine::Camera& MainCamera(const Vector3& position) {
    Engine::SceneObject& object = harness.Object("Camera");
    object.SetTag("MainCamera");
    object.GetTransform().SetPosition(position);
    return object.AddComponent<Engine::Camera>();
  }

  // Must stay declared before harness: members are constructed in declaration order, and the
  // harness takes this folder's path.
  Content content;
  Testing::Harness harness;
};

// Three calls lead to three values, but not one for one. The first true arrives on subscribing,
// the first false is streamed, the repeated false is dropped, and the final true is streamed.
TEST_F(SceneServices, TheInterruptionFlagStartsTrueAndStreamsEachChange) {
  auto& manager = harness.Object("Interruptions").AddComponent<ArcadeIdle::Global::InterruptionManager>();
  std::vector<bool> seen;
  manager.OnInterruptionChange().Subscribe(manager, [&seen](bool value) { seen.push_back(value); });
  manager.SetInterruption(false);
  manager.SetInterruption(false);
  EXPECT_FALSE(manager.CanInterrupt());
  manager.SetInterruption(true);
  EXPECT_EQ(seen, (std::vector<bool>{true, false, true}));
}

// Spheres are handed out as consecutive indices from 0, while the list behind them grows in steps
// of 1000.
TEST_F(SceneServices, TheCullingGroupGrowsByItsChunkAndChecksEverySphereHandedOut) {
  Engine::Camera& camera = MainCamera({0, 0, -10});
  auto& manager = harness.Object("Culling").AddComponent<ArcadeIdle::Global::CullingGroupManager>();
  ASSERT_NE(manager.Group(), nullptr);
  EXPECT_EQ(manager.Group()->TargetCamera(), &camera);

  std::vector<std::size_t> sizes;
  for (int expected = 0; expected <= 1998; ++expected) {
    ASSERT_EQ(manager.ReserveSphere(), expected);
    // Samples the list size on both sides of each growth. Handing out index 997 leaves 1000
    // entries and index 998 makes it 2000, so the list grows while one entry is still spare. The
    // same happens between 1997 and 1998, where it goes from 2000 to 3000.
    if (expected == 997 || expected == 998 || expected == 1997 || expected == 1998)
      sizes.push_back(manager.Spheres().size());
  }
  EXPECT_EQ(sizes, (std::vector<std::size_t>{1000, 2000, 2000, 3000}));

  manager.SetPositionAndRadius(4, {0, 0, 5}, 2);
  // Indices 0 to 1998 are out, which is 1999 spheres, and the group is expected to check 2000 of
  // the 3000 entries. The last sphere handed out is therefore within the checked range.
  EXPECT_EQ(manager.Group()->BoundingSphereCount(), 2000);
  EXPECT_EQ(manager.Spheres()[4].radius, 2);
  // Setting the position alone does not keep the earlier radius of 2: it falls back to 0, so a
  // caller that needs a radius has to use SetPositionAndRadius.
  manager.SetPosition(4, {1, 0, 5});
  EXPECT_EQ(manager.Spheres()[4].radius, 0);
  // Visibility is read after a frame has run. Sphere 4 is then a point 15 units ahead of the
  // camera along z and 1 unit to the side.
  harness.Step();
  EXPECT_TRUE(manager.Group()->IsVisible(4));
  // The list holds 3000 entries, so 3000 is the first index past the end; -1 covers the other
  // side.
  EXPECT_THROW(manager.SetPosition(3000, {0, 0, 0}), std::out_of_range);
  EXPECT_THROW(manager.SetPosition(-1, {0, 0, 0}), std::out_of_range);
}

// The camera is on the x axis while the board first faces along z. After one frame the forward
// vector must have a share of both axes, which rules out a snap, and 60 frames later it must point
// almost wholly along x.
TEST_F(SceneServices, TheBillboardTurnsSmoothlyToFaceTheMainCamera) {
  MainCamera({10, 0, 0});
  Engine::SceneObject& board = harness.Object("Board");
  board.AddComponent<ArcadeIdle::General::LookAtCam>();
  // Turns the local z axis by the board's current rotation, computed afresh on each call.
  auto forward = [&board] { return Engine::Math::Rotate(board.GetTransform().Rotation(), {0, 0, 1}); };
  harness.Step();
  EXPECT_GT(forward().x, 0.1f) << "turned a part of the way";
  EXPECT_GT(forward().z, 0.1f);
  harness.Step(60);
  EXPECT_NEAR(forward().x, 1, 1e-3f);
  EXPECT_NEAR(forward().z, 0, 1e-2f);
}

// With the time scale at 0, a delay counted in scaled time would never end. At 60 frames a second
// the view must still be visible after 55 frames and be on its way out by frame 65, which brackets
// a default delay of about one second.
TEST_F(SceneServices, AViewHidesItselfAfterItsDelayInRealTime) {
  Engine::SceneObject& object = harness.Object("Toast");
  auto& view = object.AddComponent<Views::View>();
  auto& hide = object.AddComponent<ArcadeIdle::UI::AutoHideAfter>();
  ASSERT_EQ(hide.view.Get(), &view);
  harness.App().GetTime().SetTimeScale(0);
  harness.Step(55);
  EXPECT_TRUE(view.IsVisible());
  harness.Step(10);
  EXPECT_TRUE(view.IsHiding() || view.IsHidden());
}

TEST_F(SceneServices, TheFoodConverterThrowsOnePickupOfItsFoodPerConversion) {
  auto& app = harness.App();
  Engine::SceneObject& object = app.Instantiate(app.GetAssets().Load<Engine::Template>("templates/converter")->Root());
  auto& converter = *object.GetComponent<ArcadeIdle::Global::FoodConverter>();
  EXPECT_EQ(converter.spreadFactor, 2);
  EXPECT_EQ(converter.SpitOutCollectible(), 1);
  harness.Step(20);  // a third of the throw
  std::vector<Engine::SceneObject*> pickups;
  // Looks only at the root objects of the converter's scene, so a pickup parented to the converter
  // would not be counted.
  for (Engine::SceneObject* root : object.GetScene().RootObjects())
    if (root->Name() == "Food") pickups.push_back(root);
  ASSERT_EQ(pickups.size(), 1u);
  EXPECT_GT(pickups[0]->GetTransform().Position().y, 0) << "thrown up from the converter";
  harness.ExpectNoErrors();
}

}  // namespace

namespace {

// Lists the children's names in sibling order, so that a whole ordering can be compared at once.
std::vector<std::string> Names(const Engine::SceneObject& parent) {
  std::vector<std::string> names;
  names.reserve(parent.ChildCount());
  for (std::size_t i = 0; i < parent.ChildCount(); ++i) names.push_back(parent.Child(i).Name());
  return names;
}

// The badge is created last, at index 4. Its reference b stands at index 1, and with an offset of
// 1 the badge has to land at index 2, pushing c and d back.
TEST(ForceSiblingIndex, AnObjectTakesItsPlaceAfterItsReferenceWhenItsSceneStarts) {
  Testing::Harness harness;
  Engine::SceneObject& panel = harness.Object("Panel");
  for (const char* name : {"a", "b", "c", "d"}) harness.Object(name, &panel);
  Engine::SceneObject& badge = harness.Object("badge", &panel);
  // Kept inactive until the reference and the offset are set, so the component cannot start with
  // empty fields.
  badge.SetActive(false);
  auto& force = badge.AddComponent<ArcadeIdle::Helpers::ForceSiblingIndex>();
  force.referenceSibling = *panel.Children()[1];
  force.offset = 1;
  badge.SetActive(true);
  harness.Step();
  EXPECT_EQ(Names(panel), (std::vector<std::string>{"a", "b", "badge", "c", "d"}));

  badge.SetSiblingIndex(99);
  EXPECT_EQ(Names(panel), (std::vector<std::string>{"a", "b", "c", "d", "badge"})) << "past the end is the last place";
  badge.SetSiblingIndex(0);
  EXPECT_EQ(badge.SiblingIndex(), 0u);
}

}  // namespace
