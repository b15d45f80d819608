// What only pixels prove: where things land, the toon look, fog, blending, layers, smooth edges and per-renderer
// colours.
#include <gtest/gtest.h>

#include "engine/graphics/material_property_block.h"
#include "tests/engine/graphics/drawing_fixture.h"

namespace {

using Engine::Color;
using Engine::PrimitiveMesh;
using Engine::Vector3;
using GraphicsTesting::DrawingTest;
using GraphicsTesting::Near;
using GraphicsTesting::Rgb;

// The box stands right of and above the view's centre, so a picture flipped on either axis would
// fail the red check. The harness frame, the camera's conversion and the shader all have to agree
// on one pixel.
TEST_F(DrawingTest, ABoxLandsWhereWorldToScreenPointSaysAndNowhereElse) {
  Sun({0, 0, 1});
  auto& red = NewMaterial();
  red.SetMainColor(Color::Red);
  const Vector3 where(1.5f, 2, 12);
  Place(PrimitiveMesh::Box, where, red);
  const Engine::Image frame = Frame();
  // The size checks are asserts because the pixel lookups below mean nothing in a frame of another
  // size.
  ASSERT_EQ(frame.width, width);
  ASSERT_EQ(frame.height, height);

  const Vector3 screen = camera->WorldToScreenPoint(where);
  // Screen points grow to the right and upwards, so a point with positive x and y lies past half
  // of both.
  EXPECT_GT(screen.x, width / 2.0f);
  EXPECT_GT(screen.y, height / 2.0f);
  EXPECT_TRUE(Near(At(frame, screen), {255, 0, 0}));
  // The same point mirrored through the view's centre, (-1.5, -2, 12), must still show the black
  // background. This rules out a box that merely fills the frame.
  const Vector3 mirrored = camera->WorldToScreenPoint({-where.x, -where.y, where.z});
  EXPECT_TRUE(Near(At(frame, mirrored), {0, 0, 0}));
}

TEST_F(DrawingTest, TheToonShaderShowsItsHighlightShadowAndOutlineColours) {
  Sun({-1, 0, 0});  // shines towards -x: the sphere's right side is lit
  auto& toon = NewMaterial();
  toon.SetColor("_BaseColor", Color{1, 1, 1, 1});
  toon.SetColor("_HColor", Color{1, 0.8f, 0.2f, 1});
  toon.SetColor("_SColor", Color{0.2f, 0.3f, 0.8f, 1});
  toon.SetColor("_OutlineColor", Color{0, 1, 0, 1});
  toon.SetFloat("_Outline", 0.15f);
  const Vector3 centre(0, 0, 8);
  Place(PrimitiveMesh::Sphere, centre, toon, {3, 3, 3});
  const Engine::Image frame = Frame();

  // The offset (1, 0, -1) is on the lit side, turned towards the camera. With a white base colour
  // the highlight colour comes through unchanged: 0.8 * 255 = 204 and 0.2 * 255 = 51.
  EXPECT_TRUE(Near(At(frame, camera->WorldToScreenPoint(centre + Vector3(1.0f, 0, -1))), {255, 204, 51}));
  // The same spot on the unlit side shows the shadow colour: 0.2, 0.3 and 0.8 become 51, 77 and
  // 204.
  EXPECT_TRUE(Near(At(frame, camera->WorldToScreenPoint(centre + Vector3(-1.0f, 0, -1))), {51, 77, 204}));
  // Just outside the sphere's silhouette, within the outline's width.
  EXPECT_TRUE(Near(At(frame, camera->WorldToScreenPoint(centre + Vector3(0, 1.58f, 0))), {0, 255, 0}, 40));
  // Farther out than the outline reaches, so the background shows again. Without this check an
  // outline of far too great a width would pass.
  EXPECT_TRUE(Near(At(frame, camera->WorldToScreenPoint(centre + Vector3(0, 2.2f, 0))), {0, 0, 0}));
}

TEST_F(DrawingTest, FogTintsFarObjectsAndLeavesNearOnesAlone) {
  Sun({0, 0, 1});
  auto& lighting = App().Service<Engine::RenderSettings>().lighting;
  // The fog belongs to the app's render settings, not to a material, so it has to be set before
  // Frame() draws and acts on both boxes alike.
  lighting.fog = true;
  lighting.fogColor = Color{0, 0, 1, 1};
  lighting.fogStart = 10;
  lighting.fogEnd = 50;
  auto& red = NewMaterial();
  red.SetMainColor(Color::Red);
  const Vector3 near(-1, 0, 6);
  const Vector3 far(12, 0, 46);  // about 44 units away: nine tenths of the way into the fog
  Place(PrimitiveMesh::Box, near, red);
  // The far box is four times as large, so that it still covers the sampled pixel well at that
  // distance.
  Place(PrimitiveMesh::Box, far, red, {4, 4, 4});
  const Engine::Image frame = Frame();

  EXPECT_TRUE(Near(At(frame, camera->WorldToScreenPoint(near)), {255, 0, 0}));
  const Rgb tinted = At(frame, camera->WorldToScreenPoint(far));
  // The bounds are loose on purpose of measuring distance either way. A linear fade from 10 to 50
  // is 34 / 40 = 0.85 done at 44 units, which leaves red at about 38 and brings blue to about 217.
  EXPECT_LT(tinted.r, 70);
  EXPECT_GT(tinted.b, 180);
}

// Blending depends on order, so the colour where the quads overlap tells which was drawn last.
// Blue over red over white would give about (128, 64, 191) instead of the (191, 64, 128) expected
// below. No sun is set: the expected colours are those of the materials alone.
TEST_F(DrawingTest, TransparentThingsBlendFarthestFirst) {
  camera->backgroundColor = Color::White;
  auto& glass = NewMaterial("shaders/sprite");
  glass.blend = Engine::BlendMode::Transparent;
  glass.SetMainColor(Color{1, 0, 0, 0.5f});
  auto& blue = NewMaterial("shaders/sprite");
  blue.blend = Engine::BlendMode::Transparent;
  blue.SetMainColor(Color{0, 0, 1, 0.5f});
  // The nearer one is listed first: drawn in that order, the far one would end on top.
  Place(PrimitiveMesh::Quad, {0, 0, 5}, glass, {2, 2, 1});
  Place(PrimitiveMesh::Quad, {0, 0, 7}, blue, {4, 4, 1});
  // The list now runs glass, blue, glass, so drawing by distance has to bring both quads of the
  // glass material after the blue one, whatever the order they were placed in.
  Place(PrimitiveMesh::Quad, {1.2f, 1.2f, 5}, glass, {1, 1, 1});
  const Engine::Image frame = Frame();

  // White under blue at half, then red at half over that.
  EXPECT_TRUE(Near(At(frame, camera->WorldToScreenPoint({0, 0, 5})), {191, 64, 128}, 8));
  // This point lies on the blue quad but outside the red ones, so it shows the first blend step by
  // itself: half blue over white.
  EXPECT_TRUE(Near(At(frame, camera->WorldToScreenPoint({-1.5f, -1.5f, 7})), {128, 128, 255}, 8));
}

TEST_F(DrawingTest, APropertyBlockColoursOneRendererAndNotItsSiblingNorTheMaterial) {
  Sun({0, 0, 1});
  auto& shared = NewMaterial();
  shared.SetMainColor(Color::Red);
  auto& left = Place(PrimitiveMesh::Box, {-1.5f, 0, 8}, shared);
  auto& right = Place(PrimitiveMesh::Box, {1.5f, 0, 8}, shared);
  Engine::MaterialPropertyBlock block;
  block.SetColor("_Color", Color::Green);
  // The two boxes share one material, so the green must be kept with the left renderer. Were it
  // written into the material, the right box and the check of the material's main colour would
  // both change.
  left.SetPropertyBlock(block);
  Engine::Image frame = Frame();
  EXPECT_TRUE(Near(At(frame, camera->WorldToScreenPoint({-1.5f, 0, 8})), {0, 255, 0}));
  EXPECT_TRUE(Near(At(frame, camera->WorldToScreenPoint({1.5f, 0, 8})), {255, 0, 0}));
  EXPECT_EQ(shared.GetMainColor(), Color::Red);

  // A renderer's own copy of its material changes it alone; its shared material stays as it was.
  right.GetMaterial().SetColor("_BaseColor", Color::Blue);
  // An empty block takes the override away, and the left box falls back to the shared red in the
  // next frame.
  left.SetPropertyBlock({});
  frame = Frame();
  EXPECT_TRUE(Near(At(frame, camera->WorldToScreenPoint({-1.5f, 0, 8})), {255, 0, 0}));
  EXPECT_TRUE(Near(At(frame, camera->WorldToScreenPoint({1.5f, 0, 8})), {0, 0, 255}));
  // The right renderer draws with its own copy by now, yet it still reports the material it was
  // given, by identity and not just by equal values.
  EXPECT_EQ(right.SharedMaterial(), &shared);
  EXPECT_EQ(shared.GetMainColor(), Color::Red);
}

TEST_F(DrawingTest, ACameraDrawsOnlyTheLayersOfItsMaskAndCamerasStackByDepth) {
  Sun({0, 0, 1});
  auto& red = NewMaterial();
  red.SetMainColor(Color::Red);
  auto& green = NewMaterial();
  green.SetMainColor(Color::Green);
  Place(PrimitiveMesh::Box, {-1.5f, 0, 8}, red);
  auto& hidden = Place(PrimitiveMesh::Box, {1.5f, 0, 8}, green);
  hidden.GetSceneObject().SetLayer(5);
  // One bit per layer: the inverted bit 5 leaves every layer but 5 in the mask, so the green box
  // is skipped and its place stays black.
  camera->cullingMask = ~(1 << 5);
  Engine::Image frame = Frame();
  EXPECT_TRUE(Near(At(frame, camera->WorldToScreenPoint({-1.5f, 0, 8})), {255, 0, 0}));
  EXPECT_TRUE(Near(At(frame, camera->WorldToScreenPoint({1.5f, 0, 8})), {0, 0, 0}));

  // A second camera of higher depth draws only layer 5, over the first, keeping its picture.
  auto& overlay = harness.Object("overlay").AddComponent<Engine::Camera>();
  overlay.depth = 1;
  // Clearing depth alone keeps the colours of the first camera. A clear of the colour as well
  // would wipe the red box, which this camera's mask leaves out.
  overlay.clear = Engine::CameraClear::Depth;
  overlay.cullingMask = 1 << 5;
  frame = Frame();
  EXPECT_TRUE(Near(At(frame, camera->WorldToScreenPoint({-1.5f, 0, 8})), {255, 0, 0}));
  // The place is worked out with the first camera, so the overlay, left at its default pose and
  // field of view, must see the world from the same spot.
  EXPECT_TRUE(Near(At(frame, camera->WorldToScreenPoint({1.5f, 0, 8})), {0, 255, 0}));
}

TEST_F(DrawingTest, MultisamplingSmoothsEdgesAndCanBeSwitchedOff) {
  Sun({0, 0, 1});
  auto& white = NewMaterial();
  white.SetMainColor(Color::White);
  auto& box = Place(PrimitiveMesh::Box, {0, 0, 8}, white, {3, 3, 1});
  // The turn makes the edges cross pixels at a slant. Edges along the pixel rows could fall
  // exactly between pixels and give no in-between shades even with multisampling.
  box.GetTransform().SetEulerAngles({0, 0, 30});
  auto blended = [&](bool multisampling) {
    renderer().SetMultisampling(multisampling);
    const Engine::Image frame = Frame();
    int between = 0;
    // Counts pixels whose red is neither near black nor near white. A white box on black has equal
    // channels, so one byte in four is enough, and each comparison adds 0 or 1.
    for (std::size_t at = 0; at < frame.rgba.size(); at += 4) between += frame.rgba[at] > 20 && frame.rgba[at] < 235;
    return between;
  };
  // The sun shines straight at the front face, so the face itself has no half tones to be counted
  // as edges. Starting with the switch off and then turning it on also shows that it takes effect
  // between frames of one renderer.
  EXPECT_EQ(blended(false), 0);
  EXPECT_GT(blended(true), 20);
}

}  // namespace
