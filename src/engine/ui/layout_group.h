#pragma once
/// Layout groups: RowLayout and ColumnLayout put the active children of their object one after another, with
/// padding around them and spacing between them, aligned in the rectangle, and may size them to fill it.
#include "engine/scene/component.h"
#include "engine/ui/alignment.h"
#include "engine/ui/rect.h"

namespace Engine {

class LayoutGroup : public Component {
 public:
  static void Describe(Type<LayoutGroup>& type);

  /// Canvas units between two children.
  float spacing = 0;
  /// Canvas units kept free inside the rectangle: left, right, top, bottom.
  Vector4 padding{0, 0, 0, 0};
  Alignment childAlignment = Alignment::UpperLeft;
  /// The group sets the children's widths or heights: along the row the free width is shared evenly, across it a
  /// child takes the whole inner height (and likewise for a column). Otherwise a child keeps its own size.
  bool controlChildWidth = false;
  bool controlChildHeight = false;

  /// Places the children in rect, the rectangle of the group's object in its own space.
  void Arrange(const Rect& rect);

 protected:
  /// 0 for a row, 1 for a column.
  virtual int MainAxis() const = 0;
};

class RowLayout final : public LayoutGroup {
 public:
  static void Describe(Type<RowLayout>& type) { type.Base<LayoutGroup>(); }

 private:
  int MainAxis() const override { return 0; }
};

class ColumnLayout final : public LayoutGroup {
 public:
  static void Describe(Type<ColumnLayout>& type) { type.Base<LayoutGroup>(); }

 private:
  int MainAxis() const override { return 1; }
};

}  // namespace Engine
