#pragma once
/// The shapes an image is drawn in: whole, nine-sliced and filled, as triangles in the image's own space with
/// texture coordinates that follow the position.
#include <array>
#include <string_view>
#include <utility>

#include "engine/ui/rect.h"
#include "engine/ui/ui_mesh.h"

namespace Engine {

enum class FillMethod { Horizontal, Vertical, Radial360 };

template <>
struct EnumNames<FillMethod> {
  static constexpr std::array<std::pair<FillMethod, std::string_view>, 3> values{
      {{FillMethod::Horizontal, "Horizontal"},
       {FillMethod::Vertical, "Vertical"},
       {FillMethod::Radial360, "Radial360"}}};
};

/// How a fill grows. origin: Horizontal 0 left, 1 right; Vertical 0 bottom, 1 top; Radial360 0 bottom, 1 right,
/// 2 top, 3 left. A radial fill sweeps about the centre, clockwise or not.
struct FillShape {
  FillMethod method = FillMethod::Horizontal;
  int origin = 0;
  bool clockwise = true;
  float amount = 1;  ///< 0 to 1.
};

/// rect drawn with the part uv of the texture (origin bottom left, in fractions of the texture).
void AddRect(UiMesh& mesh, const Rect& rect, const Rect& uv, const Color& color);
/// Nine pieces: the corners keep their size (border in canvas units: left, bottom, right, top; shrunk evenly when
/// the rect is too small for them), the edges and the middle stretch. borderUv is the border in texture fractions.
void AddSliced(UiMesh& mesh, const Rect& rect, const Vector4& border, const Vector4& borderUv, const Color& color);
/// The share fill.amount of rect, as fill says; for a radial fill the share of the turn about the centre.
void AddFilled(UiMesh& mesh, const Rect& rect, const Rect& uv, const FillShape& fill, const Color& color);

}  // namespace Engine
