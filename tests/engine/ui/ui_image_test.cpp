// Images cover what their type says: a filled image the share its fill amount asks for, on the side its origin
// names; a sliced one keeps its corners.
#include "engine/ui/ui_image.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "tests/engine/ui/ui_fixture.h"

namespace {

using Engine::FillMethod;
using Engine::Vector2;
using UiTesting::UiHarness;

/// The bounds of every vertex of the list.
Engine::Rect Bounds(const Engine::UiDrawList& list) {
  Vector2 low(1e9f), high(-1e9f);
  for (const auto& batch : list.batches) {
    for (const auto& vertex : batch.vertices) {
      low = glm::min(low, vertex.position);
      high = glm::max(high, vertex.position);
    }
  }
  return Engine::Rect{low, high - low};
}

TEST(UiImage, AFilledImageCoversItsShareFromItsOrigin) {
  struct Case {
    FillMethod method;
    int origin;
    bool clockwise;
    float amount;
    float share;
    Engine::Rect bounds;  // of the covered part, in the 200x200 image's own space from its lower-left corner
  };
  const Case cases[] = {
      {FillMethod::Horizontal, 0, true, 0.3f, 0.3f, {{0, 0}, {60, 200}}},
      {FillMethod::Horizontal, 1, true, 0.3f, 0.3f, {{140, 0}, {60, 200}}},
      {FillMethod::Vertical, 0, true, 0.25f, 0.25f, {{0, 0}, {200, 50}}},
      {FillMethod::Vertical, 1, true, 0.25f, 0.25f, {{0, 150}, {200, 50}}},
      // From six o'clock, clockwise on the screen is towards nine o'clock: the lower-left quarter.
      {FillMethod::Radial360, 0, true, 0.25f, 0.25f, {{0, 0}, {100, 100}}},
      {FillMethod::Radial360, 0, false, 0.25f, 0.25f, {{100, 0}, {100, 100}}},
      {FillMethod::Radial360, 0, true, 0.125f, 0.125f, {{0, 0}, {100, 100}}},
      {FillMethod::Radial360, 2, true, 0.5f, 0.5f, {{100, 0}, {100, 200}}},
      {FillMethod::Radial360, 3, false, 0.5f, 0.5f, {{0, 0}, {200, 100}}},
      {FillMethod::Radial360, 1, true, 0.75f, 0.75f, {{0, 0}, {200, 200}}},
      {FillMethod::Radial360, 0, true, 1, 1, {{0, 0}, {200, 200}}},
      {FillMethod::Horizontal, 0, true, 1.5f, 1, {{0, 0}, {200, 200}}},
      {FillMethod::Radial360, 0, true, 0, 0, {}},
      {FillMethod::Vertical, 0, true, -0.2f, 0, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::Message() << static_cast<int>(c.method) << " origin " << c.origin << " clockwise "
                                      << c.clockwise << " amount " << c.amount);
    UiHarness h;
    Engine::SceneObject& object = h.Element("fill", {{0, 0}, {0, 0}, {0, 0}, {100, 300}, {200, 200}});
    auto& image = object.AddComponent<Engine::UiImage>();
    image.type = Engine::ImageType::Filled;
    image.fillMethod = c.method;
    image.fillOrigin = c.origin;
    image.fillClockwise = c.clockwise;
    image.fillAmount = c.amount;
    const auto lists = h.Ui().BuildDrawLists();
    ASSERT_EQ(lists.size(), 1u);
    EXPECT_NEAR(UiTesting::Area(lists[0]) / (200 * 200), c.share, 1e-4f);
    if (c.share == 0) {
      EXPECT_EQ(UiTesting::VertexCount(lists[0]), 0u);
      continue;
    }
    const Engine::Rect bounds = Bounds(lists[0]);
    EXPECT_NEAR(bounds.min.x - 100, c.bounds.min.x, 1e-3f);
    EXPECT_NEAR(bounds.min.y - 300, c.bounds.min.y, 1e-3f);
    EXPECT_NEAR(bounds.size.x, c.bounds.size.x, 1e-3f);
    EXPECT_NEAR(bounds.size.y, c.bounds.size.y, 1e-3f);
  }
}

TEST(UiImage, TextureCoordinatesFollowTheFilledPart) {
  UiHarness h;
  Engine::SceneObject& object = h.Element("bar", {{0, 0}, {0, 0}, {0, 0}, {0, 0}, {400, 100}});
  auto& image = object.AddComponent<Engine::UiImage>();
  image.type = Engine::ImageType::Filled;
  image.fillAmount = 0.5f;
  const auto lists = h.Ui().BuildDrawLists();
  for (const auto& vertex : lists.at(0).batches.at(0).vertices) {
    // Origin of texture coordinates at the top left: the bottom edge is v = 1.
    EXPECT_NEAR(vertex.uv.x, vertex.position.x / 400, 1e-5f);
    EXPECT_NEAR(vertex.uv.y, 1 - vertex.position.y / 100, 1e-5f);
  }
}

TEST(UiImage, ASlicedImageKeepsItsCornersAndShrinksThemWhenTheyDoNotFit) {
  for (const float width : {300.0f, 30.0f}) {
    SCOPED_TRACE(width);
    UiHarness h;
    Engine::SceneObject& object = h.Element("panel", {{0, 0}, {0, 0}, {0, 0}, {0, 0}, {width, 200}});
    auto& image = object.AddComponent<Engine::UiImage>();
    Engine::Texture sprite(64, 64, std::vector<std::uint8_t>(std::size_t{64} * 64 * 4, 255));
    image.sprite = &sprite;
    image.type = Engine::ImageType::Sliced;
    image.border = {20, 10, 20, 10};
    const auto list = h.Ui().BuildDrawLists()[0];
    EXPECT_NEAR(UiTesting::Area(list), width * 200, 1e-2f);
    // The lower-left corner piece: 20 wide (or its share of a rect too narrow for both borders), 10 high, showing
    // the sprite's first 20 by 10 pixels.
    const float corner = std::min(20.0f, width / 2);
    const auto& vertices = list.batches.at(0).vertices;
    // A rect too narrow for both side borders has no middle column.
    EXPECT_EQ(vertices.size(), (width > 40 ? 9u : 6u) * 6u);
    EXPECT_NEAR(vertices[2].position.x, corner, 1e-4f);
    EXPECT_NEAR(vertices[2].position.y, 10, 1e-4f);
    EXPECT_NEAR(vertices[2].uv.x, 20.0f / 64, 1e-5f);
    EXPECT_NEAR(vertices[2].uv.y, 1 - 10.0f / 64, 1e-5f);
  }
}

}  // namespace
