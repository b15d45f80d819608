// The curved-world controller: the shaders draw a point where BentPosition says, rotations follow the slope of
// the bent world, the bend follows the controller's object, and a disabled controller leaves the world flat.
#include "modules/curved_world/curved_world_controller.h"

#include <gtest/gtest.h>

#include "tests/engine/graphics/drawing_fixture.h"

namespace {

using CurvedWorld::CurvedWorldController;
using Engine::Vector3;

class CurvedWorldTest : public GraphicsTesting::DrawingTest {
 protected:
  CurvedWorldController& Controller(const Vector3& where, float curvature, float sideways) {
    auto& object = harness.Object("curved world");
    object.GetTransform().SetPosition(where);
    auto& controller = object.AddComponent<CurvedWorldController>();
    controller.curvature = curvature;
    controller.sideways = sideways;
    controller.Apply();  // as content would have set the amounts before it was enabled
    return controller;
  }

  /// The centre of the pixels that are mostly red, in screen pixels; -1, -1 when there are none.
  static Engine::Vector2 RedCentre(const Engine::Image& image) {
    double x = 0, y = 0;
    int count = 0;
    for (int row = 0; row < image.height; ++row) {
      for (int column = 0; column < image.width; ++column) {
        const GraphicsTesting::Rgb pixel = At(image, column, row);
        if (pixel.r > 60 && pixel.g < 30 && pixel.b < 30) {
          x += column + 0.5;
          y += row + 0.5;
          ++count;
        }
      }
    }
    if (count == 0) return {-1, -1};
    return {static_cast<float>(x / count), static_cast<float>(y / count)};
  }
};

TEST_F(CurvedWorldTest, TheShaderDrawsAMarkerWithinAPixelOfWhereTheControllerBendsItsCentre) {
  Sun({0, 0, 1});
  auto& red = NewMaterial();
  red.SetMainColor(Engine::Color::Red);
  red.cull = Engine::CullMode::Off;
  auto& controller = Controller({0, -1, 2}, 12, -6);
  for (const Vector3& where : {Vector3(0.5f, 1.5f, 14), Vector3(-1, 0, 30), Vector3(1, 2, 6)}) {
    auto& marker = Place(Engine::PrimitiveMesh::Box, where, red, {0.3f, 0.3f, 0.3f});
    const Engine::Vector2 drawn = RedCentre(Frame());
    const Vector3 expected = camera->WorldToScreenPoint(controller.BentPosition(where));
    EXPECT_NEAR(drawn.x, expected.x, 1) << where.z;
    EXPECT_NEAR(drawn.y, expected.y, 1) << where.z;
    const Vector3 flat = camera->WorldToScreenPoint(where);
    EXPECT_GT(std::abs(flat.y - expected.y) + std::abs(flat.x - expected.x), 2) << "the bend shows at " << where.z;
    harness.App().DestroyImmediate(marker.GetSceneObject());
  }
}

TEST_F(CurvedWorldTest, RotationsFollowTheSlopeOfTheBentWorld) {
  auto& controller = Controller({0, 0, 0}, 10, 0);
  const Engine::Quaternion atOrigin = controller.BentRotation({0, 0, 0}, {0, 0, 1}, {1, 0, 0});
  EXPECT_NEAR(glm::dot(atOrigin, Engine::Math::Identity()), 1, 1e-5f);
  // 20 ahead the ground falls 0.4 per unit: its forward points down by atan(0.4), its up tilts back with it.
  const Engine::Quaternion ahead = controller.BentRotation({0, 0, 20}, {0, 0, 1}, {1, 0, 0});
  const Vector3 forward = ahead * Vector3(0, 0, 1);
  const Vector3 up = ahead * Vector3(0, 1, 0);
  EXPECT_NEAR(forward.y / forward.z, -0.4f, 1e-4f);
  EXPECT_NEAR(up.z / up.y, 0.4f, 1e-4f);
  EXPECT_NEAR((ahead * Vector3(1, 0, 0)).x, 1, 1e-5f);

  // Turned to look along +x, the controller bends along x.
  controller.GetTransform().SetRotation(Engine::Math::LookRotation({1, 0, 0}));
  EXPECT_NEAR(controller.BentPosition({20, 0, 0}).y, -4, 1e-4f);
  EXPECT_NEAR(controller.BentPosition({0, 0, 20}).y, 0, 1e-4f);
}

TEST_F(CurvedWorldTest, TheBendFollowsTheObjectAndADisabledControllerLeavesTheWorldFlat) {
  auto& settings = App().Service<Engine::RenderSettings>();
  auto& controller = Controller({0, 0, 0}, 12, 0);
  EXPECT_EQ(settings.bend, controller.Bend());
  controller.GetTransform().SetPosition({0, 0, 5});
  harness.Step();
  EXPECT_EQ(settings.bend.origin, Vector3(0, 0, 5));
  EXPECT_NEAR(settings.bend.offset.y, -0.012f, 1e-7f);

  auto& other = Controller({0, 0, 0}, 4, 0);
  controller.SetEnabled(false);
  EXPECT_EQ(settings.bend, other.Bend()) << "the controller that holds the world keeps it";
  other.SetEnabled(false);
  EXPECT_TRUE(settings.bend.IsFlat());
}

}  // namespace
