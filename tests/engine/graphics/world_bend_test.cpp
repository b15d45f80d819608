// The bend of the drawn world: the shaders put a point where WorldBend::Point says, a flat bend changes nothing,
// and culling looks at where things are drawn.
#include "engine/graphics/world_bend.h"

#include <gtest/gtest.h>

#include "tests/engine/graphics/drawing_fixture.h"

namespace {

using Engine::Color;
using Engine::PrimitiveMesh;
using Engine::Vector3;
using GraphicsTesting::DrawingTest;
using GraphicsTesting::Near;

// A point is shifted by the offset times the square of its distance from the origin along forward.
// At 10 units that is 100 * (0.01, -0.02), or 1 to the right and 2 down.
Engine::WorldBend Downhill() {
  Engine::WorldBend bend;
  bend.origin = {0, 0, 0};
  bend.forward = {0, 0, 1};
  bend.offset = {0.01f, -0.02f, 0};
  return bend;
}

TEST(WorldBend, PointsAheadAndBehindMoveByTheSquareOfTheirDistanceAndDirectionsFollowTheSlope) {
  const Engine::WorldBend bend = Downhill();
  EXPECT_EQ(bend.Point({1, 2, 0}), Vector3(1, 2, 0));
  EXPECT_EQ(bend.Point({0, 0, 10}), Vector3(1, -2, 10));
  // Squaring drops the sign, so ten units behind bends just as far as ten ahead.
  EXPECT_EQ(bend.Point({0, 0, -10}), Vector3(1, -2, -10));
  // The slope of a square is twice the distance: 2 * 10 * 0.01 = 0.2 sideways and 2 * 10 * -0.02 =
  // -0.4 in height.
  const Vector3 slope = bend.Direction({0, 0, 10}, {0, 0, 1});
  EXPECT_NEAR(slope.x, 0.2f, 1e-6f);
  EXPECT_NEAR(slope.y, -0.4f, 1e-6f);
  // A direction square to forward does not change the distance, so it keeps its value.
  EXPECT_EQ(bend.Direction({0, 0, 10}, {1, 0, 0}), Vector3(1, 0, 0));
  EXPECT_EQ(Engine::WorldBend{}.Point({3, 4, 5}), Vector3(3, 4, 5));
  EXPECT_TRUE(Engine::WorldBend{}.IsFlat());

  // The box must hold every drawn point, not just follow its centre. The centre drops by 2, which
  // would put the lower side at -3, but the corner at z = 11 is drawn at -1 - 0.02 * 121 = -3.42.
  const Engine::Bounds box = bend.Box(Engine::Bounds{{0, 0, 10}, {1, 1, 1}});
  for (float z : {9.0f, 10.0f, 11.0f}) {
    const Vector3 drawn = bend.Point({1, -1, z});
    EXPECT_LE(drawn.y, box.Max().y);
    EXPECT_GE(drawn.y, box.Min().y);
    EXPECT_LE(drawn.x, box.Max().x);
  }
}

class WorldBendDrawingTest : public DrawingTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(WorldBendDrawingTest, AMarkerIsDrawnWhereTheBendPutsItsCentre) {
  Sun({0, 0, 1});
  auto& red = NewMaterial(GetParam());
  red.SetMainColor(Color::Red);
  red.cull = Engine::CullMode::Off;
  const Vector3 where(0.5f, 1, 20);
  Place(PrimitiveMesh::Box, where, red, {0.4f, 0.4f, 0.4f});
  App().Service<Engine::RenderSettings>().bend = Downhill();
  const Engine::Image frame = Frame();

  // The expected place comes from the C++ side of the bend and the pixel from the shader, so the
  // two versions of the formula are held against each other. At 20 units the marker moves by (4,
  // -8), from (0.5, 1) to (4.5, -7).
  const Vector3 drawn = camera->WorldToScreenPoint(Downhill().Point(where));
  EXPECT_TRUE(Near(At(frame, drawn), {255, 0, 0}));
  EXPECT_TRUE(Near(At(frame, camera->WorldToScreenPoint(where)), {0, 0, 0})) << "not where it stands, flat";
}

// Each of these shaders has to apply the bend, so the same marker is drawn with both.
INSTANTIATE_TEST_SUITE_P(Shaders, WorldBendDrawingTest, ::testing::Values("shaders/toon", "shaders/sprite"));

TEST_F(DrawingTest, AThingBentIntoViewIsNotCulledAndOneBentOutOfViewIs) {
  Sun({0, 0, 1});
  auto& red = NewMaterial();
  red.SetMainColor(Color::Red);
  Place(PrimitiveMesh::Box, {0, 30, 40}, red, {2, 2, 2});  // above the view until it bends down by 32
  Place(PrimitiveMesh::Box, {0, 0, 40}, red, {2, 2, 2});   // in view until it bends down out of it
  Engine::WorldBend bend;
  // The origin and the forward axis keep their defaults. At 40 units the drop is 0.02 * 1600 = 32.
  bend.offset = {0, -0.02f, 0};
  App().Service<Engine::RenderSettings>().bend = bend;
  const Engine::Image frame = Frame();
  const GraphicsTesting::Rgb bent = At(frame, camera->WorldToScreenPoint(bend.Point({0, 30, 40})));
  // Mostly red is enough: the question here is whether the box is drawn at all, not its exact
  // shade.
  EXPECT_GT(bent.r, 150);
  EXPECT_LT(bent.g + bent.b, 20);
  // Culling by the unbent places would drop the first box and keep the second. The count alone
  // would still be 1, so the pixel check above is what tells the two apart.
  EXPECT_EQ(renderer().LastFrame().culled, 1);
}

}  // namespace
