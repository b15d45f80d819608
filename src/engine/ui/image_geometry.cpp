/*
 * Turns an image's rectangle into coloured, textured triangles appended to a UiMesh. Whole, partly
 * filled and radial shapes take their texture coordinates from a vertex's place in the full
 * rectangle, so a partial shape uncovers the picture instead of squeezing it. Slicing works from
 * its own grid of positions and texture fractions. Incoming texture fractions count from the
 * bottom left while the vertices count from the top left, so v is flipped as each vertex is made.
 */
#include "engine/ui/image_geometry.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace Engine {

namespace {

/// Texture coordinates (origin top left) of a point of rect, for the part uv of the texture.
Vector2 UvAt(const Rect& rect, const Rect& uv, Vector2 point) {
  // The floor on the size keeps a flat rectangle from dividing zero by zero: on an axis of size 0
  // a point at min gives fraction 0.
  const Vector2 fraction = (point - rect.min) / glm::max(rect.size, Vector2(1e-20f));
  const Vector2 bottomUp = uv.At(fraction);
  return Vector2(bottomUp.x, 1 - bottomUp.y);
}

UiVertex At(const Rect& rect, const Rect& uv, Vector2 point, const Color& color) {
  return UiVertex{point, UvAt(rect, uv, point), color};
}

/// Where a ray from the centre of rect along direction leaves it.
Vector2 Boundary(const Rect& rect, Vector2 direction) {
  // Each axis gives the distance at which the ray meets that pair of sides, and the nearer one
  // wins. With half (100, 50) and direction (0.707, 0.707) the distances are 141 and 71, so the
  // ray leaves through the top at offset (50, 50). A nearly zero component never meets its sides
  // and is skipped.
  const Vector2 half = rect.size * 0.5f;
  float reach = Math::Infinity;
  if (std::abs(direction.x) > 1e-7f) reach = std::min(reach, half.x / std::abs(direction.x));
  if (std::abs(direction.y) > 1e-7f) reach = std::min(reach, half.y / std::abs(direction.y));
  return rect.Center() + direction * reach;
}

// Builds a fan of triangles about the centre. Its rim is the point where the fill starts, the
// rectangle's corners passed on the way, and the point where it stops.
void AddRadial(UiMesh& mesh, const Rect& rect, const Rect& uv, const FillShape& fill, const Color& color) {
  constexpr float turn = 2 * Math::Pi;
  // Bottom, right, top, left.
  constexpr float origins[4] = {-Math::Pi / 2, 0, Math::Pi / 2, Math::Pi};
  const float start = origins[std::clamp(fill.origin, 0, 3)];
  const float sweep = std::clamp(fill.amount, 0.0f, 1.0f) * turn;
  // Clockwise on a screen whose y grows upwards is the way of falling angles.
  const float sign = fill.clockwise ? -1.0f : 1.0f;
  auto direction = [&](float along) {
    const float angle = start + sign * along;
    return Vector2(std::cos(angle), std::sin(angle));
  };

  struct Corner {
    float along;
    Vector2 point;
  };
  std::vector<Corner> corners;
  const Vector2 center = rect.Center();
  for (const Vector2& corner :
       {rect.min, Vector2(rect.min.x, rect.Max().y), rect.Max(), Vector2(rect.Max().x, rect.min.y)}) {
    const Vector2 offset = corner - center;
    const float angle = std::atan2(offset.y, offset.x);
    // The angle from the start to the corner, measured in the direction of the fill. Clockwise
    // from the top (90 degrees), the upper right corner of a square (45 degrees) lies 45 along.
    // Corners exactly at the start or end are left out, because the boundary points already stand
    // there.
    const float along = Math::Repeat(sign * (angle - start), turn);
    if (along > 0 && along < sweep) corners.push_back({along, corner});
  }
  // The corners were gathered in a fixed order, but the fan needs them in the order the sweep
  // passes them, or its triangles would overlap.
  std::sort(corners.begin(), corners.end(), [](const Corner& a, const Corner& b) { return a.along < b.along; });

  std::vector<Vector2> rim{Boundary(rect, direction(0))};
  for (const Corner& corner : corners) rim.push_back(corner.point);
  rim.push_back(Boundary(rect, direction(sweep)));
  const UiVertex middle = At(rect, uv, center, color);
  for (std::size_t i = 0; i + 1 < rim.size(); ++i) {
    // Wound the same way whichever way the fill turns.
    UiVertex a = At(rect, uv, rim[i], color);
    UiVertex b = At(rect, uv, rim[i + 1], color);
    if (!fill.clockwise) std::swap(a, b);
    mesh.AddTriangle(middle, a, b);
  }
}

}  // namespace

void AddRect(UiMesh& mesh, const Rect& rect, const Rect& uv, const Color& color) {
  const Vector2 max = rect.Max();
  mesh.AddQuad(At(rect, uv, rect.min, color), At(rect, uv, Vector2(rect.min.x, max.y), color), At(rect, uv, max, color),
               At(rect, uv, Vector2(max.x, rect.min.y), color));
}

void AddSliced(UiMesh& mesh, const Rect& rect, const Vector4& border, const Vector4& borderUv, const Color& color) {
  // Corners that do not fit are shrunk evenly on that axis.
  Vector4 edges = border;
  // Borders of 30 and 10 in a width of 20 add up to 40, so both are halved to 15 and 5 and the
  // middle column vanishes. The texture fractions are not shrunk, so each corner still shows its
  // whole part of the picture.
  const float across = border.x + border.z;
  const float up = border.y + border.w;
  if (across > rect.size.x && across > 0) {
    edges.x *= rect.size.x / across;
    edges.z *= rect.size.x / across;
  }
  if (up > rect.size.y && up > 0) {
    edges.y *= rect.size.y / up;
    edges.w *= rect.size.y / up;
  }
  const Vector2 max = rect.Max();
  const float xs[4] = {rect.min.x, rect.min.x + edges.x, max.x - edges.z, max.x};
  const float ys[4] = {rect.min.y, rect.min.y + edges.y, max.y - edges.w, max.y};
  const float us[4] = {0, borderUv.x, 1 - borderUv.z, 1};
  const float vs[4] = {0, borderUv.y, 1 - borderUv.w, 1};
  for (int row = 0; row < 3; ++row) {
    for (int column = 0; column < 3; ++column) {
      // Columns and rows without extent add no quad, as with a zero border or a middle that
      // shrinking used up.
      if (!(xs[column + 1] > xs[column]) || !(ys[row + 1] > ys[row])) continue;
      auto corner = [&](int x, int y) { return UiVertex{Vector2(xs[x], ys[y]), Vector2(us[x], 1 - vs[y]), color}; };
      mesh.AddQuad(corner(column, row), corner(column, row + 1), corner(column + 1, row + 1), corner(column + 1, row));
    }
  }
}

void AddFilled(UiMesh& mesh, const Rect& rect, const Rect& uv, const FillShape& fill, const Color& color) {
  const float amount = std::clamp(fill.amount, 0.0f, 1.0f);
  if (!(amount > 0)) return;
  if (fill.method == FillMethod::Radial360) {
    if (amount >= 1) {
      AddRect(mesh, rect, uv, color);
    } else {
      AddRadial(mesh, rect, uv, fill, color);
    }
    return;
  }
  const int axis = fill.method == FillMethod::Horizontal ? 0 : 1;
  Rect part = rect;
  // Only the filled axis is shortened. For a width of 200 starting at 0, amount 0.25 and origin 1,
  // the part is 50 wide and runs from 150 to 200; any origin but 1 leaves it at the min side.
  part.size[axis] = rect.size[axis] * amount;
  if (fill.origin == 1) part.min[axis] = rect.Max()[axis] - part.size[axis];
  const Vector2 max = part.Max();
  mesh.AddQuad(At(rect, uv, part.min, color), At(rect, uv, Vector2(part.min.x, max.y), color), At(rect, uv, max, color),
               At(rect, uv, Vector2(max.x, part.min.y), color));
}

}  // namespace Engine
