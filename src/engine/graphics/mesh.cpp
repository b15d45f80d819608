/*
 * Checks, stores and versions a mesh's triangles. Set validates its input, works out outline
 * normals and bounds, then moves the data in, while SwapDynamic exchanges buffers with the caller
 * and does none of that work. Both raise the version, which marks the device copy as stale.
 */
#include "engine/graphics/mesh.h"

#include <algorithm>
#include <numeric>
#include <stdexcept>

namespace Engine {

namespace {

// Sorts indices by position so that equal positions form one run, then gives the whole run one
// shared normal.
void SmoothOutlineNormals(std::vector<MeshVertex>& vertices) {
  std::vector<std::size_t> order(vertices.size());
  std::iota(order.begin(), order.end(), 0);
  auto less = [&](std::size_t a, std::size_t b) {
    const Vector3& p = vertices[a].position;
    const Vector3& q = vertices[b].position;
    if (p.x != q.x) return p.x < q.x;
    if (p.y != q.y) return p.y < q.y;
    if (p.z != q.z) return p.z < q.z;
    // The index breaks ties, so normals are summed in the same order each time.
    return a < b;
  };
  std::sort(order.begin(), order.end(), less);
  for (std::size_t first = 0; first < order.size();) {
    std::size_t last = first;
    Vector3 sum(0);
    while (last < order.size() && vertices[order[last]].position == vertices[order[first]].position) {
      // Each distinct direction counts once, so a box corner's three faces weigh the same.
      const Vector3 normal = vertices[order[last]].normal;
      bool seen = false;
      for (std::size_t k = first; k < last; ++k) seen = seen || vertices[order[k]].normal == normal;
      if (!seen) sum += normal;
      ++last;
    }
    const Vector3 smooth = Math::Normalized(sum);
    for (std::size_t k = first; k < last; ++k) vertices[order[k]].outlineNormal = smooth;
    first = last;
  }
}

}  // namespace

Mesh::Mesh(std::vector<MeshVertex> vertices, std::vector<std::uint32_t> indices) {
  Set(std::move(vertices), std::move(indices));
}

void Mesh::Set(std::vector<MeshVertex> vertices, std::vector<std::uint32_t> indices) {
  // Both checks come before any member changes, so a Set that throws leaves the old mesh intact.
  if (indices.size() % 3 != 0) throw std::invalid_argument("A mesh takes three indices a triangle");
  for (std::uint32_t index : indices) {
    if (index >= vertices.size()) throw std::invalid_argument("A mesh's index points past its vertices");
  }
  SmoothOutlineNormals(vertices);
  _bounds = Bounds{};
  if (!vertices.empty()) {
    // Starting at a real vertex keeps the origin out of the box of a mesh that lies away from it.
    _bounds.center = vertices.front().position;
    for (const auto& vertex : vertices) _bounds.Encapsulate(vertex.position);
  }
  _vertices = std::move(vertices);
  _indices = std::move(indices);
  ++_version;
}

void Mesh::SwapDynamic(std::vector<MeshVertex>& vertices, std::vector<std::uint32_t>& indices) {
  _vertices.swap(vertices);
  _indices.swap(indices);
  // Clearing drops the old contents but keeps the capacity for the next fill.
  vertices.clear();
  indices.clear();
  ++_version;
}

}  // namespace Engine
