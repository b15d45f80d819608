/*
 * Rewrites one range of draw items so that those sharing a material are joined, up to a vertex
 * limit, into world-space meshes drawn with an identity matrix. Items with a block, too many
 * vertices or no partner pass through unchanged, ahead of the joined ones, so the range does not
 * keep its order. The joined meshes belong to the batcher and are handed out again by the next
 * Batch call, so the items hold only until then.
 */
#include "engine/graphics/draw_batcher.h"

namespace Engine {

Mesh& DrawBatcher::NextMesh() {
  if (_used == _meshes.size()) _meshes.push_back(std::make_unique<Mesh>());
  return *_meshes[_used++];
}

std::vector<DrawItem>::iterator DrawBatcher::Batch(std::vector<DrawItem>& items, std::vector<DrawItem>::iterator begin,
                                                   std::vector<DrawItem>::iterator end) {
  _used = 0;
  struct Group {
    const Material* material;
    std::vector<const DrawItem*> members;
    std::size_t vertices = 0;
  };
  std::vector<Group> groups;
  std::vector<DrawItem> alone;
  for (auto item = begin; item != end; ++item) {
    const std::size_t count = item->mesh->Vertices().size();
    if (item->block != nullptr || count > maxMeshVertices) {
      alone.push_back(*item);
      continue;
    }
    Group* group = nullptr;
    for (auto& known : groups) {
      if (known.material == item->material && known.vertices + count <= maxBatchVertices) group = &known;
    }
    if (group == nullptr) group = &groups.emplace_back(Group{item->material, {}, 0});
    group->members.push_back(&*item);
    group->vertices += count;
  }

  std::vector<DrawItem> joined;
  for (const Group& group : groups) {
    if (group.members.size() == 1) {
      alone.push_back(*group.members.front());
      continue;
    }
    _vertices.clear();
    _indices.clear();
    _vertices.reserve(group.vertices);
    // Starts at the first member's position because Encapsulate can only grow a box; starting at
    // the world's origin would stretch it there.
    Bounds bounds{Vector3(group.members.front()->objectToWorld[3]), Vector3(0)};
    for (const DrawItem* member : group.members) {
      const Matrix4& toWorld = member->objectToWorld;
      // The inverse transpose keeps normals perpendicular to their surface under uneven scale;
      // their length is not restored here.
      const glm::mat3 normals = glm::transpose(glm::inverse(glm::mat3(toWorld)));
      const auto first = static_cast<std::uint32_t>(_vertices.size());
      for (MeshVertex vertex : member->mesh->Vertices()) {
        vertex.position = Vector3(toWorld * Vector4(vertex.position, 1));
        vertex.normal = normals * vertex.normal;
        vertex.outlineNormal = normals * vertex.outlineNormal;
        bounds.Encapsulate(vertex.position);
        _vertices.push_back(vertex);
      }
      // A mesh's indices count from its own first vertex: with 100 vertices already joined, index
      // 2 becomes 102.
      for (std::uint32_t index : member->mesh->Indices()) _indices.push_back(first + index);
    }
    Mesh& mesh = NextMesh();
    mesh.SwapDynamic(_vertices, _indices);
    joined.push_back(DrawItem{&mesh, group.material, nullptr, Matrix4(1), bounds.center});
  }
  // Erasing and inserting invalidate iterators, so begin is kept as an offset and the tail is
  // copied beforehand.
  const auto offset = begin - items.begin();
  const auto tail = std::vector<DrawItem>(end, items.end());
  items.erase(begin, items.end());
  items.insert(items.end(), alone.begin(), alone.end());
  items.insert(items.end(), joined.begin(), joined.end());
  const auto newEnd = items.begin() + offset + static_cast<std::ptrdiff_t>(alone.size() + joined.size());
  items.insert(items.end(), tail.begin(), tail.end());
  return newEnd;
}

}  // namespace Engine
