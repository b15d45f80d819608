// The HUD pointer placed by a scene file under its plain names, finding the player's marker on its own.
#include <gtest/gtest.h>

#include <filesystem>

#include "arcade_idle/hud/indicator.h"
#include "arcade_idle/hud/register_hud_types.h"
#include "engine/graphics/register_types.h"
#include "engine/scene/scene_manager.h"
#include "engine/ui/register_types.h"
#include "tests/support/harness.h"
#include "tests/support/temp_folder.h"

namespace {

// Writes a small project with one level into a temporary folder and loads it as an application
// would, to show that the pointer works from scene data alone. The test registers the component
// types, loads the level by name, and then reads and moves the indicator it finds there.
class Content final : public Testing::TempFolder {
 public:
  Content() {
    // The folder has to exist before the scene file is put into it.
    std::filesystem::create_directories(Path() / "scenes");
    Put("build.json", R"({"scenes": ["level"]})");
    Put("scenes/level.json", R"({"objects": [
      {"name": "Camera", "tag": "MainCamera", "components": [{"type": "Camera"}]},
      {"name": "Canvas", "components": [{"type": "Canvas"}], "children": [
        {"name": "Pointer", "components": [
          {"type": "RectTransform"}, {"type": "Image"},
          {"type": "Indicator", "pointerImg": "Canvas/Pointer", "hideOnStart": false, "borderSize": 80}]}]},
      {"name": "Player", "position": [0, 0, 10], "components": [{"type": "PlayerHud"}]}
    ]})");
  }
};

TEST(HudContent, AScenePlacesAShownPointerThatTurnsFromTheFirstPlayerMarker) {
  Content content;
  Testing::Harness harness({.assets = content.Path()});
  auto& types = harness.App().Types();
  // The scene file names its components by type, so all three sets must be registered before
  // LoadScene can create them.
  Engine::RegisterGraphicsTypes(types);
  Engine::RegisterUiTypes(types);
  ArcadeIdle::HUD::RegisterTypes(types);
  harness.App().Scenes().LoadScene("level");
  harness.Step(2);
  Engine::Scene& level = *harness.App().Scenes().ActiveScene();
  auto& indicator = *level.Find("Canvas/Pointer")->GetComponent<ArcadeIdle::HUD::Indicator>();
  // The scene file gives the indicator no transform to turn from, so this one was found through
  // the PlayerHud component.
  EXPECT_EQ(&indicator.FromTransform(), &level.Find("Player")->GetTransform());
  EXPECT_TRUE(indicator.pointerImg->Enabled());
  // Far to the right at the player's own depth and height, so the pointer ends up at the right
  // border.
  indicator.SetTarget({1000, 0, 10});
  harness.Step();
  // 1080 is the screen width and 80 the borderSize from the file. The resulting 1000 is a screen
  // position; that it equals the target's world x is chance.
  EXPECT_NEAR(indicator.GetTransform().Position().x, 1080 - 80, 0.05f);
  harness.ExpectNoErrors();
}

}  // namespace
