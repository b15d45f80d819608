#pragma once
/// Mesh: triangles for the device to draw, kept in memory; the device copy is refreshed when the version changes.
#include <cstdint>
#include <vector>

#include "engine/core/math.h"
#include "engine/graphics/bounds.h"
#include "engine/graphics/shader.h"
#include "engine/scene/assets.h"

namespace Engine {

struct MeshVertex {
  Vector3 position{0, 0, 0};
  Vector3 normal{0, 0, 0};
  Vector2 uv{0, 0};  ///< Origin top left of the image.
  Color color = Color::White;
  /// The normal averaged over every vertex at this position, so that an outline pushed out along it has no gaps at
  /// hard edges.
  Vector3 outlineNormal{0, 0, 0};
};

class Mesh final : public Asset {
 public:
  Mesh() = default;
  /// Three indices a triangle; throws std::invalid_argument for an index past the vertices.
  Mesh(std::vector<MeshVertex> vertices, std::vector<std::uint32_t> indices);

  const std::vector<MeshVertex>& Vertices() const { return _vertices; }
  const std::vector<std::uint32_t>& Indices() const { return _indices; }
  /// Replaces the triangles, works out the bounds and the outline normals.
  void Set(std::vector<MeshVertex> vertices, std::vector<std::uint32_t> indices);
  /// For meshes rebuilt every frame (particles, batches): swaps the caller's triangles in and hands back the old
  /// storage to fill next time. The caller keeps the bounds itself; outline normals are taken as given.
  void SwapDynamic(std::vector<MeshVertex>& vertices, std::vector<std::uint32_t>& indices);

  const Bounds& LocalBounds() const { return _bounds; }
  std::uint64_t Version() const { return _version; }

  mutable DeviceSlot deviceSlot;

 private:
  std::vector<MeshVertex> _vertices;
  std::vector<std::uint32_t> _indices;
  Bounds _bounds;
  std::uint64_t _version = 1;
};

}  // namespace Engine
