/*
 * Places a group's active children in a line inside its padded rectangle. One pass settles every
 * child's size and the total length, because alignment needs that total before the first child can
 * be placed; a second pass moves a cursor along the main axis and hands each child its pivot
 * position and size. Rows and columns share the code through axis indices.
 */
#include "engine/ui/layout_group.h"

#include <algorithm>

#include "engine/scene/scene_object.h"
#include "engine/ui/rect_transform.h"

namespace Engine {

void LayoutGroup::Describe(Type<LayoutGroup>& type) {
  type.Field("spacing", &LayoutGroup::spacing)
      .Field("padding", &LayoutGroup::padding)
      .Field("childAlignment", &LayoutGroup::childAlignment)
      .Field("controlChildWidth", &LayoutGroup::controlChildWidth)
      .Field("controlChildHeight", &LayoutGroup::controlChildHeight);
}

void LayoutGroup::Arrange(const Rect& rect) {
  std::vector<RectTransform*> children;
  for (SceneObject* child : GetSceneObject().Children()) {
    if (!child->ActiveSelf()) continue;
    if (auto* placed = child->GetComponent<RectTransform>()) children.push_back(placed);
  }
  if (children.empty()) return;

  // Padding is stored left, right, top, bottom, so the lower-left corner takes x and w.
  const Rect inner{rect.min + Vector2(padding.x, padding.w),
                   rect.size - Vector2(padding.x + padding.y, padding.z + padding.w)};
  const int main = MainAxis();
  const int cross = 1 - main;
  const bool controlMain = main == 0 ? controlChildWidth : controlChildHeight;
  const bool controlCross = main == 0 ? controlChildHeight : controlChildWidth;
  const auto count = static_cast<float>(children.size());

  std::vector<Vector2> sizes;
  float total = spacing * (count - 1);
  for (RectTransform* child : children) {
    // Anchors refer to the group's full rectangle, so the child's own size is asked for without
    // the padding taken off.
    Vector2 size = child->SizeIn(rect);
    // With an inner width of 300, three children and spacing 15, each gets (300 - 30) / 3 = 90.
    // Spacing wider than the room gives 0, not a negative size.
    if (controlMain) size[main] = std::max(0.0f, (inner.size[main] - spacing * (count - 1)) / count);
    if (controlCross) size[cross] = inner.size[cross];
    total += size[main];
    sizes.push_back(size);
  }

  const Vector2 fraction = AlignmentFraction(childAlignment);
  // Rows run rightwards from the left; columns run downwards from the top.
  float cursor = main == 0 ? inner.min.x + (inner.size.x - total) * fraction.x
                           : inner.Max().y - (inner.size.y - total) * (1 - fraction.y);
  for (std::size_t i = 0; i < children.size(); ++i) {
    const Vector2& size = sizes[i];
    Vector2 min;
    min[cross] = inner.min[cross] + (inner.size[cross] - size[cross]) * fraction[cross];
    if (main == 0) {
      min.x = cursor;
      cursor += size.x + spacing;
    } else {
      min.y = cursor - size.y;
      cursor -= size.y + spacing;
    }
    children[i]->PlaceByLayout(rect, min + size * children[i]->pivot, size);
  }
}

}  // namespace Engine
