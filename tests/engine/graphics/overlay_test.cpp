// What is drawn over and after the cameras' 3D view: the UI's draw lists, sprites, image effects, and the letterbox
// the frame is put in.
#include <gtest/gtest.h>

#include "engine/graphics/image_effect.h"
#include "engine/graphics/letterbox.h"
#include "engine/graphics/offscreen_surface.h"
#include "engine/graphics/sprite_renderer.h"
#include "tests/engine/graphics/drawing_fixture.h"

namespace {

using Engine::Color;
using Engine::UiBatch;
using Engine::UiDrawList;
using Engine::Vector2;
using GraphicsTesting::DrawingTest;
using GraphicsTesting::Near;

/// Two triangles covering the rectangle from low to high, in screen pixels.
UiBatch Rectangle(Vector2 low, Vector2 high, Color color) {
  UiBatch batch;
  // Screen y grows upwards while the texture's v grows downwards here: the low corners get v = 1
  // and the high ones v = 0, which keeps an image upright.
  const Engine::UiVertex a{low, {0, 1}, color}, b{{high.x, low.y}, {1, 1}, color}, c{high, {1, 0}, color},
      d{{low.x, high.y}, {0, 0}, color};
  // There is no index list, so the corners a and c on the shared diagonal are given twice, once
  // for each triangle.
  batch.vertices = {a, b, c, a, c, d};
  return batch;
}

TEST_F(DrawingTest, AUiQuadLandsOnItsScreenPixelsOverTheViewInSortingOrder) {
  camera->backgroundColor = Color::White;
  UiDrawList top;
  // The bottom list keeps its default order, which has to sort below 5 for the blue to end on top.
  top.sortingOrder = 5;
  top.batches.push_back(Rectangle({20, 30}, {40, 60}, Color::Blue));
  UiDrawList bottom;
  bottom.batches.push_back(Rectangle({10, 10}, {30, 50}, Color::Red));
  UiBatch clipped = Rectangle({50, 100}, {80, 150}, Color::Green);
  // The clip is a corner and a size: 60 to 70 across and 110 to 120 up, well inside the green
  // rectangle, so that parts of the rectangle remain to be cut away.
  clipped.clip = {60, 110, 10, 10};
  bottom.batches.push_back(clipped);
  renderer().SubmitUi(top);  // submitted first, drawn last
  renderer().SubmitUi(bottom);
  const Engine::Image frame = Frame();

  // The next checks take the first and last pixels inside and the first ones outside. A rectangle
  // from 20 to 40 covers columns 20 to 39, so two that touch neither overlap nor leave a gap.
  EXPECT_TRUE(Near(At(frame, 20, 30), {0, 0, 255}));
  EXPECT_TRUE(Near(At(frame, 39, 59), {0, 0, 255}));
  EXPECT_TRUE(Near(At(frame, 25, 45), {0, 0, 255}));  // where both overlap
  // One column left of the blue rectangle, where the red one, starting at 10, is still uncovered.
  EXPECT_TRUE(Near(At(frame, 19, 45), {255, 0, 0}));
  EXPECT_TRUE(Near(At(frame, 40, 59), {255, 255, 255}));
  EXPECT_TRUE(Near(At(frame, 20, 60), {255, 255, 255}));
  EXPECT_TRUE(Near(At(frame, 65, 115), {0, 255, 0}));
  EXPECT_TRUE(Near(At(frame, 55, 105), {255, 255, 255}));  // outside the clip

  // Lists last one frame.
  EXPECT_TRUE(Near(At(Frame(), 25, 45), {255, 255, 255}));
}

TEST_F(DrawingTest, DistanceTextIsSolidInsideItsEdgeWithTheOutlineJustOutside) {
  // A field that falls from 1 at the left to 0 at the right: the glyph's edge stands at the middle.
  std::vector<std::uint8_t> field;
  for (int x = 0; x < 64; ++x) {
    // Integer arithmetic runs from 255 at x = 0 down to exactly 0 at x = 63, about 4 a texel.
    const auto value = static_cast<std::uint8_t>(255 - x * 255 / 63);
    // The distance is carried in the alpha channel. The colour channels are white throughout, so
    // the red and green seen below come from the batch.
    field.insert(field.end(), {255, 255, 255, value});
  }
  Engine::Texture texture(64, 1, field);
  // The 64 texels are stretched over 90 pixels, so pixel x reads the field at about x / 90 of its
  // width: pixel 20 gives 1 - 20 / 90 = 0.78.
  UiBatch text = Rectangle({0, 0}, {90, 20}, Color::Red);
  text.texture = Engine::Ref<Engine::Texture>(&texture);
  text.shading = Engine::UiShading::DistanceText;
  text.outlineColor = Color::Green;
  // Measured in field values from the edge at 0.5, the outline reaches down to 0.3. That puts 0.38
  // inside it and 0.11 beyond it.
  text.outlineWidth = 0.2f;
  UiDrawList list;
  list.batches.push_back(text);
  renderer().SubmitUi(list);
  const Engine::Image frame = Frame();
  EXPECT_TRUE(Near(At(frame, 20, 10), {255, 0, 0}));  // field 0.78
  EXPECT_TRUE(Near(At(frame, 56, 10), {0, 255, 0}));  // field 0.38: in the outline
  EXPECT_TRUE(Near(At(frame, 80, 10), {0, 0, 0}));    // field 0.11: outside
}

TEST_F(DrawingTest, ASpriteShowsItsImageTinted) {
  // Left half red, right half blue.
  std::vector<std::uint8_t> pixels;
  // All rows are alike, so this image proves which way round left and right are, and says nothing
  // about up and down.
  for (int y = 0; y < 4; ++y) {
    for (int x = 0; x < 4; ++x)
      pixels.insert(pixels.end(), {std::uint8_t(x < 2 ? 255 : 0), 0, std::uint8_t(x < 2 ? 0 : 255), 255});
  }
  Engine::Texture image(4, 4, pixels);
  auto& object = harness.Object("sprite");
  object.GetTransform().SetPosition({0, 0, 5});
  auto& sprite = object.AddComponent<Engine::SpriteRenderer>();
  sprite.sprite = Engine::Ref<Engine::Texture>(&image);
  sprite.pixelsPerUnit = 2;  // 2 units across
  // Four pixels at 2 per unit make the sprite reach from -1 to 1, so these points are the middles
  // of its red and blue halves, far from the seam and the outer edges.
  const Engine::Vector3 left = camera->WorldToScreenPoint({-0.5f, 0, 5});
  const Engine::Vector3 right = camera->WorldToScreenPoint({0.5f, 0, 5});
  Engine::Image frame = Frame();
  EXPECT_TRUE(Near(At(frame, left), {255, 0, 0}));
  EXPECT_TRUE(Near(At(frame, right), {0, 0, 255}));

  // The tint's alpha alone is halved: over the black background 255 becomes about 128. The sprite
  // is changed in place and the next frame has to pick it up.
  sprite.color = Color{1, 1, 1, 0.5f};
  frame = Frame();
  EXPECT_TRUE(Near(At(frame, left), {128, 0, 0}, 8));
  EXPECT_TRUE(Near(At(frame, right), {0, 0, 128}, 8));
}

/// Inverts the camera's image through a shader made in code.
class Invert : public Engine::ImageEffect {
 public:
  // Must stay declared before the material, whose initialiser takes this pointer: members are
  // built in order of declaration and destroyed in reverse. The vertex shader needs no vertex
  // data. Vertex numbers 0, 1 and 2 give the corners (-1, -1), (3, -1) and (-1, 3), one triangle
  // that covers the whole screen.
  std::unique_ptr<Engine::Shader> shader = std::make_unique<Engine::Shader>(
      "invert.vert",
      "out vec2 texcoord;\nvoid main() {\n  vec2 corner = vec2(float((gl_VertexID << 1) & 2), float(gl_VertexID & "
      "2));\n"
      "  texcoord = corner;\n  gl_Position = vec4(corner * 2.0 - 1.0, 0.0, 1.0);\n}\n",
      "invert.frag",
      "uniform sampler2D _MainTex;\nuniform float _Amount;\nin vec2 texcoord;\nout vec4 color;\n"
      "void main() { vec4 c = texture(_MainTex, texcoord); color = vec4(mix(c.rgb, 1.0 - c.rgb, _Amount), 1.0); }\n");
  Engine::Material material{Engine::Ref<Engine::Shader>(shader.get())};
  // Lets the test tell an effect that was skipped from one that ran and changed nothing.
  int calls = 0;

  void OnRenderImage(const Engine::RenderImage& source, const Engine::RenderImage& destination) override {
    ++calls;
    // A GLSL uniform starts at 0, and at 0 the mix returns the picture unchanged. At 1 it is fully
    // inverted.
    material.SetFloat("_Amount", 1);
    Blit(source, destination, &material);
  }
};

TEST_F(DrawingTest, AnImageEffectReworksTheCamerasImageButNotTheUi) {
  camera->backgroundColor = Color{1, 0.25f, 0, 1};
  auto& effect = camera->GetSceneObject().AddComponent<Invert>();
  UiDrawList list;
  list.batches.push_back(Rectangle({0, 0}, {10, 10}, Color::Red));
  renderer().SubmitUi(list);
  Engine::Image frame = Frame();
  EXPECT_EQ(effect.calls, 1);
  // The background (1, 0.25, 0) inverted is (0, 0.75, 1), and 0.75 * 255 is 191.
  EXPECT_TRUE(Near(At(frame, 50, 100), {0, 191, 255}));
  // The UI goes on after the effect. Had it been drawn before, the red corner would come out as
  // cyan.
  EXPECT_TRUE(Near(At(frame, 5, 5), {255, 0, 0}));

  effect.SetEnabled(false);
  frame = Frame();
  // A disabled effect is not called at all, and the camera's own colour reaches the frame: 0.25 *
  // 255 is 64.
  EXPECT_EQ(effect.calls, 1);
  EXPECT_TRUE(Near(At(frame, 50, 100), {255, 64, 0}));
}

TEST_F(DrawingTest, TheFrameIsLetterboxedIntoASurfaceOfAnotherShape) {
  camera->backgroundColor = Color::Red;
  UiDrawList list;
  list.batches.push_back(Rectangle({0, 0}, {9, 16}, Color::Blue));  // the game's bottom left corner
  renderer().SubmitUi(list);
  Engine::OffscreenSurface square({200, 200});
  // From here on the frame goes to the square surface, so the test steps the harness and reads
  // that surface's own pixels.
  renderer().SetSurface(square);
  harness.Step();
  const Engine::Image pixels = square.ReadPixels();
  const Engine::Letterbox box = Engine::Letterbox::Fit({200, 200}, {width, height});
  auto at = [&](int x, int topY) {
    // The rows of the image that was read back start at the top, with four bytes a pixel.
    const std::size_t index = (static_cast<std::size_t>(topY) * 200 + x) * 4;
    return GraphicsTesting::Rgb{pixels.rgba[index], pixels.rgba[index + 1], pixels.rgba[index + 2]};
  };
  // The game's screen is taller than it is wide, so in a square it fills the height and leaves
  // black bars at the left and right.
  EXPECT_TRUE(Near(at(2, 100), {0, 0, 0}));    // a bar
  EXPECT_TRUE(Near(at(197, 100), {0, 0, 0}));  // the other bar
  EXPECT_TRUE(Near(at(100, 100), {255, 0, 0}));
  // The game's pixel (4, 8) is where the letterbox says, counted from the window's top left.
  const Vector2 drawable = box.ScreenToDrawable({4, 8});
  // ScreenToDrawable counts y upwards, while the rows count down. Row numbers run from 0 to 199,
  // hence 199 - y.
  EXPECT_TRUE(Near(at(static_cast<int>(drawable.x), 199 - static_cast<int>(drawable.y)), {0, 0, 255}));
  // The way back takes y from the top, as a position and not a row number, hence 200 - y here. The
  // round trip must return to (4, 8).
  const Vector2 back = box.DrawableToScreen({drawable.x, 200 - drawable.y});
  EXPECT_NEAR(back.x, 4, 1e-3f);
  EXPECT_NEAR(back.y, 8, 1e-3f);
}

}  // namespace
