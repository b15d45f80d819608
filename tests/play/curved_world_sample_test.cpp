// The curved-world sample, opened by name as an author opens it: it loads without a fault, its controller bends
// what is drawn, its signs stand where that bend puts their posts' tops, and its buttons switch the camera's screen
// effects.
#include <gtest/gtest.h>

#include <string>

#include "engine/graphics/render_settings.h"
#include "engine/scene/application.h"
#include "engine/scene/scene_manager.h"
#include "modules/curved_world/curved_world_controller.h"
#include "shell/effects/render_bsc.h"
#include "shell/effects/render_depth.h"
#include "shell/effects/test_render_image.h"
#include "shell/placement/transform_static_position_curve.h"
#include "tests/support/harness.h"
#include "tests/support/shipped_game.h"

namespace PlayTesting {
namespace {

using Engine::PointerAction;

// Each test body begins with the scene already loaded and three frames old, since the constructor
// does the loading, and Get then borrows components of that scene by path.
class CurvedWorldSampleTest : public ::testing::Test {
 protected:
  CurvedWorldSampleTest() : harness(Testing::HarnessOptions{.assets = Testing::ShippedAssets()}) {
    Engine::Application& app = harness.App();
    Testing::ComposeGame(app);
    Testing::StartForSceneByName(app);
    app.Scenes().LoadScene("samples/curved_world");
    harness.Step(3);
  }

  // Throws with the path when the object or its component is absent, so a renamed object fails its
  // test by name where a null pointer would crash the run.
  template <typename T>
  T& Get(std::string_view path) {
    Engine::SceneObject* object = harness.App().Scenes().ActiveScene()->Find(path);
    if (object == nullptr) throw std::runtime_error("no object " + std::string(path));
    T* found = object->GetComponent<T>();
    if (found == nullptr) throw std::runtime_error("no component on " + std::string(path));
    return *found;
  }

  // Down and up get a frame each, so a press takes two frames and its effect can be checked as
  // soon as this returns.
  void Press(float x, float y) {
    harness.App().GetPointer().Push({PointerAction::Down, {x, y}});
    harness.Step();
    harness.App().GetPointer().Push({PointerAction::Up, {x, y}});
    harness.Step();
  }

  Testing::Harness harness;
};

TEST_F(CurvedWorldSampleTest, TheWorldIsBentAndTheSignsRideTheBend) {
  harness.ExpectNoErrors();
  auto& controller = Get<CurvedWorld::CurvedWorldController>("Curved World");
  const Engine::WorldBend& bend = harness.App().Service<Engine::RenderSettings>().bend;
  // Two flat bends would be equal as well, so the comparison with the controller tells something
  // only once the drawn bend is known to be curved.
  EXPECT_FALSE(bend.IsFlat());
  EXPECT_EQ(bend, controller.Bend());

  auto& face = Get<Project::Scripts::Project::Generic::TransformStaticPositionCurve>("Signs/Sign 30 M/Face");
  EXPECT_EQ(face.curvedWorldController.Get(), &controller) << "from the scene's container";
  const Engine::Vector3 drawn = face.GetTransform().Position();
  EXPECT_LT(glm::distance(drawn, controller.BentPosition(face.originalPosition)), 1e-4f);
  EXPECT_LT(drawn.y, face.originalPosition.y - 1) << "40 units ahead the bend is plain to see";
}

TEST_F(CurvedWorldSampleTest, EachButtonSwitchesItsEffectOnAndOff) {
  auto& bsc = Get<RenderBSC>("Main Camera");
  auto& depth = Get<RenderDepth>("Main Camera");
  auto& grey = Get<TestRenderImage>("Main Camera");
  // All three must start off: the presses only toggle, so the first one turns an effect on and a
  // second at the same place turns it off.
  EXPECT_FALSE(bsc.Enabled());
  EXPECT_FALSE(depth.Enabled());
  EXPECT_FALSE(grey.Enabled());
  Press(200, 140);
  EXPECT_TRUE(bsc.Enabled());
  Press(540, 140);
  Press(880, 140);
  EXPECT_TRUE(depth.Enabled());
  EXPECT_TRUE(grey.Enabled());
  // Depth has to stay on through this press, which shows that the buttons do not share one state.
  Press(200, 140);
  EXPECT_FALSE(bsc.Enabled());
  EXPECT_TRUE(depth.Enabled());
  harness.ExpectNoErrors();
}

}  // namespace
}  // namespace PlayTesting
