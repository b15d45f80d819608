#pragma once
/// Canvas: the root of a tree of UI. A screen-space canvas covers the game's screen, scaled from a reference
/// resolution, and is drawn over the 3D view in its sorting order; a world-space canvas is a rectangle placed in the
/// world and seen through the 3D view's camera.
#include <array>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/graphics/ui_draw.h"
#include "engine/scene/component.h"
#include "engine/ui/rect.h"
#include "engine/ui/ui_mesh.h"

namespace Engine {

class Graphic;

enum class CanvasMode { ScreenSpace, WorldSpace };

template <>
struct EnumNames<CanvasMode> {
  static constexpr std::array<std::pair<CanvasMode, std::string_view>, 2> values{
      {{CanvasMode::ScreenSpace, "ScreenSpace"}, {CanvasMode::WorldSpace, "WorldSpace"}}};
};

/// One graphic of a canvas as the pointer and the drawing see it, for the length of one pass.
struct UiElement {
  Graphic* graphic;
  Matrix4 toWorld;
  Rect rect;
  float alpha;  ///< The groups' alpha above it, multiplied.
  bool interactable;
  bool blocksRaycasts;
};

class Canvas : public Component {
 public:
  static void Describe(Type<Canvas>& type);

  CanvasMode renderMode = CanvasMode::ScreenSpace;
  /// Higher orders draw later, over lower ones, and take the pointer first. World-space canvases, which stand in
  /// for things in the 3D view, all draw before (under) every screen-space one.
  int sortingOrder = 0;
  /// The screen that a screen-space canvas is laid out for, in canvas units.
  Vector2 referenceResolution{1080, 1920};
  /// 0: the canvas scales with the screen's width, 1: with its height; between them, a blend.
  float matchWidthOrHeight = 0;

  /// Where its draw list goes among all of them: sortingOrder, moved far down for a world-space canvas.
  int DrawOrder() const;
  /// Screen pixels to a canvas unit; 1 for a world-space canvas.
  float ScaleFactor() const;
  /// The canvas's own rectangle in its own space, in canvas units.
  Rect CanvasRect() const;
  /// Not inside another canvas: a nested canvas is drawn as a part of the one above it.
  bool IsRoot() const;
  bool IsScreenSpaceRoot() const { return renderMode == CanvasMode::ScreenSpace && IsRoot(); }

  /// Places a screen-space canvas over the screen and every rectangle below it; layout groups arrange their rows.
  void UpdateLayout();
  /// Every drawn graphic, back to front.
  std::vector<UiElement> Elements() const;
  /// The triangles of the whole canvas in screen pixels; a world-space canvas needs the camera's projection.
  UiDrawList BuildDrawList(const WorldToScreen* projection = nullptr) const;

 private:
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace Engine
