// A canvas draws its graphics back to front in screen pixels, faded by every group above them, canvases in their
// sorting order; a world-space canvas is seen through the main camera.
#include <gtest/gtest.h>

#include <array>

#include "engine/graphics/camera.h"
#include "engine/graphics/graphics_loaders.h"
#include "engine/graphics/renderer.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/ui_image.h"
#include "tests/engine/ui/ui_fixture.h"

namespace {

using Engine::Vector2;
using UiTesting::UiHarness;

// Makes a 100 by 100 image centred on the given offset from its parent's middle. With a null
// parent it still lands in the fixture's canvas, as "apart" shows below.
Engine::UiImage& MakeImage(UiHarness& h, const std::string& name, Engine::SceneObject* parent, Vector2 position) {
  return h.Element(name, {{.5f, .5f}, {.5f, .5f}, {.5f, .5f}, position, {100, 100}}, parent)
      .AddComponent<Engine::UiImage>();
}

TEST(Canvas, GroupAlphaMultipliesDownTheTreeAndAFadedBranchDrawsNothing) {
  UiHarness h;
  Engine::SceneObject& outer = h.Element("outer", {{0, 0}, {1, 1}, {.5f, .5f}, {0, 0}, {0, 0}});
  outer.AddComponent<Engine::CanvasGroup>().alpha = 0.5f;
  Engine::SceneObject& inner = h.Element("inner", {{0, 0}, {1, 1}, {.5f, .5f}, {0, 0}, {0, 0}}, &outer);
  auto& innerGroup = inner.AddComponent<Engine::CanvasGroup>();
  innerGroup.alpha = 0.5f;
  Engine::UiImage& deep = MakeImage(h, "deep", &inner, {0, 0});
  deep.color = Engine::Color{1, 0, 0, 0.8f};
  MakeImage(h, "beside", &outer, {0, 200}).color = Engine::Color{0, 1, 0, 0.8f};
  MakeImage(h, "apart", nullptr, {0, 400}).color = Engine::Color{0, 0, 1, 0.8f};

  // Builds new draw lists on each call, so a changed alpha shows without a Step, and returns one
  // alpha per image in drawing order.
  auto alphas = [&] {
    std::vector<float> found;
    // Kept in a local because the loop below refers into it; looping over a part of the temporary
    // result could leave a dangling reference.
    const auto lists = h.Ui().BuildDrawLists();
    for (const auto& batch : lists.at(0).batches) {
      // Each image is a quad of two triangles, six vertices, so a stride of six takes the first
      // vertex of each.
      for (std::size_t i = 0; i < batch.vertices.size(); i += 6) found.push_back(batch.vertices[i].color.a);
    }
    return found;
  };
  std::vector<float> drawn = alphas();
  ASSERT_EQ(drawn.size(), 3u);  // back to front: deep, beside, apart
  // The image's own 0.8 is halved once by each group: 0.8 x 0.5 x 0.5 = 0.2 for deep, 0.4 for
  // beside with one group above it, and 0.8 for apart with none.
  EXPECT_FLOAT_EQ(drawn[0], 0.8f * 0.5f * 0.5f);
  EXPECT_FLOAT_EQ(drawn[1], 0.8f * 0.5f);
  EXPECT_FLOAT_EQ(drawn[2], 0.8f);

  // At zero the branch adds no vertices at all instead of transparent ones, so the count falls to
  // two and beside, at 0.4, comes first.
  innerGroup.alpha = 0;
  drawn = alphas();
  ASSERT_EQ(drawn.size(), 2u);
  EXPECT_FLOAT_EQ(drawn[0], 0.8f * 0.5f);
}

TEST(Canvas, CanvasesComeInSortingOrderAndOnlyWhileEnabled) {
  UiHarness h;
  h.canvas->sortingOrder = 5;
  Engine::SceneObject& overlay = h.Object("overlay");
  auto& second = overlay.AddComponent<Engine::Canvas>();
  // This canvas is created later but has the lower order, so the order of creation cannot explain
  // why it comes first.
  second.sortingOrder = -1;
  Engine::SceneObject& nested = h.Object("nested", h.root);
  nested.AddComponent<Engine::Canvas>().sortingOrder = 100;  // inside another: drawn as a part of it
  auto lists = h.Ui().BuildDrawLists();
  ASSERT_EQ(lists.size(), 2u);
  EXPECT_EQ(lists[0].sortingOrder, -1);
  EXPECT_EQ(lists[1].sortingOrder, 5);
  // Switching off the object takes its canvas out of the lists altogether, leaving only the
  // fixture's.
  overlay.SetActive(false);
  lists = h.Ui().BuildDrawLists();
  ASSERT_EQ(lists.size(), 1u);
  EXPECT_EQ(lists[0].sortingOrder, 5);
}

TEST(Canvas, AWorldSpaceCanvasOnAMovingObjectKeepsItsPlaceOnIt) {
  UiHarness h;
  Engine::SceneObject& group = h.Object("drones");
  group.GetTransform().SetPosition({1, 1, 0});
  Engine::SceneObject& drone = h.Object("drone", &group);
  drone.GetTransform().SetLocalPosition({2, -3, 0});
  Engine::SceneObject& bar = h.Object("bar", &drone);
  bar.AddComponent<Engine::Canvas>().renderMode = Engine::CanvasMode::WorldSpace;
  auto& rect = bar.AddComponent<Engine::RectTransform>();
  rect.sizeDelta = {100, 20};
  rect.SetAnchoredPosition({0, 1.5f});
  h.Step();
  // The drone stands at (1 + 2, 1 - 3) = (3, -2), and the bar's anchored 1.5 above it gives y
  // -0.5.
  EXPECT_EQ(bar.GetTransform().Position(), Engine::Vector3(3, -0.5f, 0));

  drone.GetTransform().SetLocalPosition({-4, 7, 0});
  // A layout pass right after the parent has moved must not take the bar's new world position for
  // a move of its own, or the offset of 1.5 would be lost. The drone is now at (-3, 8), so the bar
  // belongs at y 9.5.
  h.Ui().UpdateLayout();
  h.Step();
  EXPECT_EQ(bar.GetTransform().Position(), Engine::Vector3(-3, 9.5f, 0)) << "the bar rides on the drone";
}

TEST(Canvas, AWorldSpaceCanvasIsSeenThroughTheMainCamera) {
  UiHarness h;
  Engine::SceneObject& world = h.Object("label");
  world.AddComponent<Engine::Canvas>().renderMode = Engine::CanvasMode::WorldSpace;
  world.AddComponent<Engine::RectTransform>().sizeDelta = {200, 100};
  world.GetTransform().SetPosition({0, 0, 10});
  world.GetTransform().SetLocalScale({0.01f, 0.01f, 0.01f});  // 2 by 1 world units
  h.Element("sign", {{0, 0}, {1, 1}, {.5f, .5f}, {0, 0}, {0, 0}}, &world).AddComponent<Engine::UiImage>();
  // Finds the world canvas by its content: the fixture's own canvas holds nothing here, so the
  // list with exactly one quad is the sign's. An empty list stands for a sign that is not drawn.
  auto worldList = [&]() -> Engine::UiDrawList {
    for (auto& list : h.Ui().BuildDrawLists()) {
      if (!list.batches.empty() && list.batches[0].vertices.size() == 6) return list;
    }
    return {};
  };
  EXPECT_EQ(UiTesting::VertexCount(worldList()), 0u) << "no camera, nothing seen";

  Engine::SceneObject& eye = h.Object("camera");
  // The canvas is projected through the camera with this tag; before it exists the sign is not
  // drawn.
  eye.SetTag("MainCamera");
  auto& camera = eye.AddComponent<Engine::Camera>();
  const Engine::UiDrawList list = worldList();
  ASSERT_EQ(UiTesting::VertexCount(list), 6u);
  // The sign's centre is straight ahead: the middle of the screen; its corners where the camera puts them.
  Vector2 low(1e9f), high(-1e9f);
  // Gathers the bounding box of the projected quad, so the checks do not depend on the order of
  // the vertices.
  for (const auto& vertex : list.batches[0].vertices) {
    low = glm::min(low, vertex.position);
    high = glm::max(high, vertex.position);
  }
  // The canvas is 2 by 1 world units around (0, 0, 10), so its lower-left corner is at (-1, -0.5,
  // 10).
  const Vector2 corner(camera.WorldToScreenPoint({-1, -0.5f, 10}));
  EXPECT_NEAR(low.x, corner.x, 1e-2f);
  EXPECT_NEAR(low.y, corner.y, 1e-2f);
  EXPECT_NEAR((low.x + high.x) / 2, 540, 1e-2f);
  EXPECT_NEAR((low.y + high.y) / 2, 960, 1e-2f);

  world.GetTransform().SetPosition({0, 0, -10});  // behind the camera
  // Points behind a camera can still project to screen coordinates, mirrored, so the canvas has to
  // be left out and not merely projected.
  EXPECT_EQ(UiTesting::VertexCount(worldList()), 0u);
}

TEST(Canvas, TheRendererDrawsTheCanvasesOverTheViewOnlyWhenItDrawsAFrame) {
  UiHarness h(Testing::HarnessOptions{.assets = Testing::ShippedAssets()});
  Engine::AddGraphicsLoaders(h.App().GetAssets());
  h.App().GetPointer().SetScreenSize({90, 160});
  auto& renderer = h.App().Service<Engine::Renderer>();
  Engine::SceneObject& eye = h.Object("camera");
  eye.SetTag("MainCamera");
  eye.AddComponent<Engine::Camera>().backgroundColor = Engine::Color::Black;
  // With the reference equal to the screen size the scale is 1, so the sizes below are plain
  // pixels. The overlay canvas needs the same setting, as each canvas scales by its own reference.
  h.canvas->referenceResolution = {90, 160};
  // The left half of the screen, red, and over it a green square drawn by a canvas of higher order.
  h.Element("left", {{0, 0}, {0.5f, 1}, {.5f, .5f}, {0, 0}, {0, 0}}).AddComponent<Engine::UiImage>().color =
      Engine::Color::Red;
  Engine::SceneObject& overlay = h.Object("overlay");
  overlay.AddComponent<Engine::Canvas>().sortingOrder = 1;
  overlay.GetComponent<Engine::Canvas>()->referenceResolution = {90, 160};
  h.Element("square", {{0, 0}, {0, 0}, {0, 0}, {10, 10}, {20, 20}}, &overlay).AddComponent<Engine::UiImage>().color =
      Engine::Color::Green;

  h.Step();  // headless: nothing is drawn
  EXPECT_EQ(renderer.FramesDrawn(), 0);
  // From here on frames go to an offscreen target, so the next Step draws even without a window.
  renderer.RenderOffscreen({90, 160});
  renderer.SetMultisampling(false);
  h.Step();
  const Engine::Image frame = renderer.ReadFrame();
  ASSERT_EQ(frame.width, 90);
  // Takes y counted from the bottom, as the UI does, while the image stores its top row first with
  // four bytes per pixel. For (30, 100) in a frame 160 high that is row 59, byte (59 x 90 + 30) x
  // 4 = 21360.
  auto at = [&](int x, int y) {
    const std::size_t i = (static_cast<std::size_t>(frame.height - 1 - y) * static_cast<std::size_t>(frame.width) +
                           static_cast<std::size_t>(x)) *
                          4;
    return std::array<int, 3>{frame.rgba[i], frame.rgba[i + 1], frame.rgba[i + 2]};
  };
  // The red half ends at x 45, so 30 lies in it and 70 shows the camera's background. The point
  // (20, 20) is inside both the red half and the green square, so green there proves which canvas
  // is on top.
  EXPECT_EQ(at(30, 100), (std::array<int, 3>{255, 0, 0}));
  EXPECT_EQ(at(70, 100), (std::array<int, 3>{0, 0, 0}));
  EXPECT_EQ(at(20, 20), (std::array<int, 3>{0, 255, 0}));
  h.ExpectNoErrors();
}

}  // namespace
