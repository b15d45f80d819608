// Anchors, pivots and layout groups put rectangles where a screen's author expects them, and the Transform stays the
// one truth for where an element is.
#include <gtest/gtest.h>

#include "engine/ui/layout_group.h"
#include "tests/engine/ui/ui_fixture.h"

namespace {

using Engine::Rect;
using Engine::Vector2;
using UiTesting::Placement;
using UiTesting::UiHarness;

// Compares the lower-left corner and the size with a small tolerance, since scaling and nested
// anchors leave rounding errors in floats.
void ExpectRect(const Rect& actual, const Rect& expected) {
  EXPECT_NEAR(actual.min.x, expected.min.x, 1e-3f);
  EXPECT_NEAR(actual.min.y, expected.min.y, 1e-3f);
  EXPECT_NEAR(actual.size.x, expected.size.x, 1e-3f);
  EXPECT_NEAR(actual.size.y, expected.size.y, 1e-3f);
}

TEST(RectLayout, AnchorsPivotAndOffsetsGiveTheScreenRectangle) {
  struct Case {
    const char* name;
    Vector2 screen;
    // 0 scales the canvas by the screen's width against the reference width and 1 by its height.
    float match;
    Placement placement;
    Rect expected;  // screen pixels
  };
  // "Inset" adds -40 to the stretched size: 1080 - 40 = 1040, with 20 left on each side. At half
  // size the scale is 540 / 1080 = 0.5, so 100 by 50 becomes 50 by 25. By height on the square
  // screen it is 1080 / 1920 = 0.5625: the offset of 10 becomes 5.625 and the height of 100
  // becomes 56.25.
  const Case cases[] = {
      {"centred", {1080, 1920}, 0, {{.5f, .5f}, {.5f, .5f}, {.5f, .5f}, {0, 0}, {100, 50}}, {{490, 935}, {100, 50}}},
      {"stretched", {1080, 1920}, 0, {{0, 0}, {1, 1}, {.5f, .5f}, {0, 0}, {0, 0}}, {{0, 0}, {1080, 1920}}},
      {"inset", {1080, 1920}, 0, {{0, 0}, {1, 1}, {.5f, .5f}, {0, 0}, {-40, -40}}, {{20, 20}, {1040, 1880}}},
      {"top left", {1080, 1920}, 0, {{0, 1}, {0, 1}, {0, 1}, {10, -10}, {200, 100}}, {{10, 1810}, {200, 100}}},
      {"bottom right", {1080, 1920}, 0, {{1, 0}, {1, 0}, {1, 0}, {-5, 5}, {50, 50}}, {{1025, 5}, {50, 50}}},
      {"top bar", {1080, 1920}, 0, {{0, 1}, {1, 1}, {.5f, 1}, {0, 0}, {0, 120}}, {{0, 1800}, {1080, 120}}},
      {"half-size screen",
       {540, 960},
       0,
       {{.5f, .5f}, {.5f, .5f}, {.5f, .5f}, {0, 0}, {100, 50}},
       {{245, 467.5f}, {50, 25}}},
      {"square screen, by width",
       {1080, 1080},
       0,
       {{0, 1}, {0, 1}, {0, 1}, {10, -10}, {200, 100}},
       {{10, 970}, {200, 100}}},
      {"square screen, by height",
       {1080, 1080},
       1,
       {{0, 1}, {0, 1}, {0, 1}, {10, -10}, {200, 100}},
       {{5.625f, 1074.375f - 56.25f}, {112.5f, 56.25f}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    UiHarness h;
    // Screen size and match are set before the element is measured, and no Step comes between, so
    // ScreenRect has to answer for the current values.
    h.App().GetPointer().SetScreenSize(c.screen);
    h.canvas->matchWidthOrHeight = c.match;
    ExpectRect(h.ScreenRect(h.Element("element", c.placement)), c.expected);
  }
}

TEST(RectLayout, AChildHangsFromItsParentsRectangle) {
  UiHarness h;
  Engine::SceneObject& panel = h.Element("panel", {{.5f, .5f}, {.5f, .5f}, {.5f, .5f}, {0, 0}, {400, 400}});
  Engine::SceneObject& footer = h.Element("footer", {{.5f, 0}, {.5f, 0}, {.5f, 0}, {0, 10}, {100, 20}}, &panel);
  Engine::SceneObject& fill = h.Element("fill", {{0, 0}, {1, 1}, {0, 0}, {0, 0}, {-20, -20}}, &panel);
  // The panel spans x 340 to 740 and y 760 to 1160. The footer sits 10 above its bottom edge,
  // centred on x 540. The fill's pivot is its lower-left corner, so all of the -20 comes off the
  // right and top.
  ExpectRect(h.ScreenRect(footer), {{490, 770}, {100, 20}});
  ExpectRect(h.ScreenRect(fill), {{340, 760}, {380, 380}});

  // The parent grows: the children follow their anchors.
  panel.GetComponent<Engine::RectTransform>()->sizeDelta = {600, 400};
  // The panel now spans x 240 to 840. Its middle has not moved, so neither has the footer, while
  // the fill starts at the new left edge and is 600 - 20 = 580 wide.
  ExpectRect(h.ScreenRect(footer), {{490, 770}, {100, 20}});
  ExpectRect(h.ScreenRect(fill), {{240, 760}, {580, 380}});
}

TEST(RectLayout, RowsAndColumnsPlaceTheirChildren) {
  struct Case {
    const char* name;
    bool row;
    Engine::Alignment alignment;
    float spacing;
    Engine::Vector4 padding;  // left, right, top, bottom
    bool controlWidth;
    bool controlHeight;
    // The y values count upwards although children are placed from the top down, so in a column
    // the first child has the largest y.
    Rect expected[3];  // from the group's lower-left corner
  };
  using A = Engine::Alignment;
  // What each of three children gets of a width of 400 once two gaps of 10 are taken off.
  const float third = 380.0f / 3;
  // In the first row x runs 5, then 5 + 100 + 10 = 115, then 115 + 60 + 10 = 185, and the first y
  // is 200 - 5 - 50 = 145. The middle row is 200 wide in all, so it starts at (400 - 200) / 2 =
  // 100. The lower column is 170 high and is stacked from the bottom: 0, 40 and 120.
  const Case cases[] = {
      {"row, upper left",
       true,
       A::UpperLeft,
       10,
       {5, 5, 5, 5},
       false,
       false,
       {{{5, 145}, {100, 50}}, {{115, 115}, {60, 80}}, {{185, 155}, {40, 40}}}},
      {"row, middle",
       true,
       A::MiddleCenter,
       0,
       {0, 0, 0, 0},
       false,
       false,
       {{{100, 75}, {100, 50}}, {{200, 60}, {60, 80}}, {{260, 80}, {40, 40}}}},
      {"row, lower right, full height",
       true,
       A::LowerRight,
       0,
       {0, 0, 0, 0},
       false,
       true,
       {{{200, 0}, {100, 200}}, {{300, 0}, {60, 200}}, {{360, 0}, {40, 200}}}},
      {"row, shared width",
       true,
       A::UpperLeft,
       10,
       {0, 0, 0, 0},
       true,
       false,
       {{{0, 150}, {third, 50}}, {{third + 10, 120}, {third, 80}}, {{2 * third + 20, 160}, {third, 40}}}},
      {"column, upper left",
       false,
       A::UpperLeft,
       10,
       {10, 0, 5, 0},
       false,
       false,
       {{{10, 145}, {100, 50}}, {{10, 55}, {60, 80}}, {{10, 5}, {40, 40}}}},
      {"column, lower, full width",
       false,
       A::LowerCenter,
       0,
       {0, 0, 0, 0},
       true,
       false,
       {{{0, 120}, {400, 50}}, {{0, 40}, {400, 80}}, {{0, 0}, {400, 40}}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    UiHarness h;
    // The pivot is the lower-left corner, placed at the middle of the screen, so the group does
    // not start at zero and its origin has to be taken off below.
    Engine::SceneObject& group = h.Element("group", {{.5f, .5f}, {.5f, .5f}, {0, 0}, {0, 0}, {400, 200}});
    // The cast gives both branches one type; pointers to two different layouts have no common type
    // for the conditional to choose.
    Engine::LayoutGroup* layout = c.row ? static_cast<Engine::LayoutGroup*>(&group.AddComponent<Engine::RowLayout>())
                                        : &group.AddComponent<Engine::ColumnLayout>();
    layout->childAlignment = c.alignment;
    layout->spacing = c.spacing;
    layout->padding = c.padding;
    layout->controlChildWidth = c.controlWidth;
    layout->controlChildHeight = c.controlHeight;
    const Vector2 sizes[] = {{100, 50}, {60, 80}, {40, 40}};
    Engine::SceneObject* children[3];
    for (int i = 0; i < 3; ++i) {
      // Pivots and anchors of their own do not change where a group puts them.
      children[i] =
          &h.Element("child" + std::to_string(i), {{0.2f, 0.7f}, {0.2f, 0.7f}, {0.3f, 0.9f}, {7, 7}, sizes[i]}, &group);
    }
    // An inactive child must take up no room. If it counted, the shared width would be split in
    // four and the centred row would shift.
    Engine::SceneObject& hidden = h.Element("hidden", {{0, 0}, {0, 0}, {0, 0}, {0, 0}, {500, 500}}, &group);
    hidden.SetActive(false);
    const Vector2 origin = h.ScreenRect(group).min;
    for (int i = 0; i < 3; ++i) {
      SCOPED_TRACE(i);
      Rect placed = h.ScreenRect(*children[i]);
      placed.min -= origin;
      ExpectRect(placed, c.expected[i]);
    }
  }
}

TEST(RectLayout, WhatMovesTheTransformMovesTheRectangle) {
  UiHarness h;
  Engine::SceneObject& badge = h.Element("badge", {{0, 1}, {0, 1}, {.5f, .5f}, {100, -100}, {50, 50}});
  auto& rect = *badge.GetComponent<Engine::RectTransform>();
  // The badge's centre is 100 right of and 100 below the top-left corner, at (100, 1820), and half
  // its size comes off to give (75, 1795).
  ExpectRect(h.ScreenRect(badge), {{75, 1795}, {50, 50}});

  // A tween or a script puts it at a screen point; the layout keeps it there and reads its anchored position back.
  badge.GetTransform().SetPosition({300, 400, 0});
  // The frame lets the layout meet a Transform that it did not set itself; it must take over the
  // new place and not put the badge back.
  h.Step();
  ExpectRect(h.ScreenRect(badge), {{275, 375}, {50, 50}});
  EXPECT_NEAR(rect.AnchoredPosition().x, 300, 1e-3f);
  // The anchor is the top edge at 1920, so a centre at y 400 reads back as -1520.
  EXPECT_NEAR(rect.AnchoredPosition().y, 400 - 1920, 1e-3f);

  // A copy made at a screen point stays at that point.
  Engine::SceneObject& copy = h.App().Instantiate(badge, {600, 700, 0}, Engine::Math::Identity(), h.root);
  ExpectRect(h.ScreenRect(copy), {{575, 675}, {50, 50}});

  // A taller screen: the badge keeps its offset from the top-left corner it hangs from.
  h.App().GetPointer().SetScreenSize({1080, 2400});
  // The width is unchanged, so the size stays 50. The centre keeps its -1520 from the new top:
  // 2400 - 1520 = 880, less 25 gives 855.
  ExpectRect(h.ScreenRect(badge), {{275, 855}, {50, 50}});
}

}  // namespace
