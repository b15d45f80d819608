#pragma once
/// DrawBatcher: joins small opaque meshes that share a material (and no property block) into one mesh in world space
/// each frame, because a software renderer pays far more for each draw than for each triangle.
#include <memory>
#include <vector>

#include "engine/graphics/mesh.h"
#include "engine/graphics/render_component.h"

namespace Engine {

class DrawBatcher {
 public:
  /// Meshes of more vertices than this are drawn on their own.
  static constexpr std::size_t maxMeshVertices = 1024;
  /// A joined mesh holds no more vertices than this.
  static constexpr std::size_t maxBatchVertices = 65536;

  /// Replaces the items of [begin, end) that can be joined by one item for each batch, in the order each batch's
  /// first item came; the others keep their place before them. Returns the new end. The joined meshes are the
  /// batcher's, and hold until the next call.
  std::vector<DrawItem>::iterator Batch(std::vector<DrawItem>& items, std::vector<DrawItem>::iterator begin,
                                        std::vector<DrawItem>::iterator end);

 private:
  Mesh& NextMesh();

  std::vector<std::unique_ptr<Mesh>> _meshes;  // reused from frame to frame
  std::size_t _used = 0;
  std::vector<MeshVertex> _vertices;
  std::vector<std::uint32_t> _indices;
};

}  // namespace Engine
