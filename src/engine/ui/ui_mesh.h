#pragma once
/// UiMesh: collects the triangles of one canvas, element by element, into the batches of a UiDrawList. Elements
/// give their points in their own space; the mesh carries them to screen pixels.
#include <functional>
#include <optional>

#include "engine/graphics/ui_draw.h"

namespace Engine {

/// A world point to a screen point (pixels, origin bottom left, z the distance from the camera); nothing when the
/// point lies behind the camera.
using WorldToScreen = std::function<std::optional<Vector3>(const Vector3&)>;

/// What a batch shares besides its triangles.
struct UiMaterial {
  Ref<Texture> texture;
  UiShading shading = UiShading::Image;
  Color outlineColor{0, 0, 0, 1};
  float outlineWidth = 0;

  friend bool operator==(const UiMaterial&, const UiMaterial&) = default;
};

class UiMesh {
 public:
  /// Points of the elements that follow are in the space that toWorld leaves; with a projection they are world
  /// points seen by a camera, else the world is the screen.
  void SetTransform(const Matrix4& toWorld, const WorldToScreen* projection);
  void SetMaterial(UiMaterial material);

  /// Positions in the element's own space; a triangle with a point behind the camera is left out.
  void AddTriangle(const UiVertex& a, const UiVertex& b, const UiVertex& c);
  /// Lower left, upper left, upper right, lower right.
  void AddQuad(const UiVertex& a, const UiVertex& b, const UiVertex& c, const UiVertex& d);

  UiDrawList Take(int sortingOrder);

 private:
  std::optional<Vector2> ToScreen(Vector2 local) const;

  Matrix4 _toWorld{1};
  const WorldToScreen* _projection = nullptr;
  UiMaterial _material;
  std::vector<UiBatch> _batches;
};

}  // namespace Engine
