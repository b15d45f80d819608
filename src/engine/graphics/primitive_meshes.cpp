#include "engine/graphics/primitive_meshes.h"

#include <algorithm>
#include <cmath>

namespace Engine {

namespace {

struct Builder {
  std::vector<MeshVertex> vertices;
  std::vector<std::uint32_t> indices;

  std::uint32_t Add(Vector3 position, Vector3 normal, Vector2 uv) {
    vertices.push_back(MeshVertex{position, normal, uv});
    return static_cast<std::uint32_t>(vertices.size() - 1);
  }
  /// A triangle that faces along its vertices' normals: counter-clockwise on the screen of a camera that sees it.
  void Triangle(std::uint32_t a, std::uint32_t b, std::uint32_t c) {
    const Vector3 pa = vertices[a].position;
    const Vector3 facing = vertices[a].normal + vertices[b].normal + vertices[c].normal;
    // In a left-handed space a triangle seen counter-clockwise from outside has its cross product pointing in.
    if (Math::Dot(Math::Cross(vertices[b].position - pa, vertices[c].position - pa), facing) > 0) std::swap(b, c);
    indices.insert(indices.end(), {a, b, c});
  }
  void Quad(std::uint32_t a, std::uint32_t b, std::uint32_t c, std::uint32_t d) {
    Triangle(a, b, c);
    Triangle(a, c, d);
  }
  std::unique_ptr<Mesh> Finish() { return std::make_unique<Mesh>(std::move(vertices), std::move(indices)); }
};

void AddBox(Builder& builder) {
  const Vector3 normals[6] = {{1, 0, 0}, {-1, 0, 0}, {0, 1, 0}, {0, -1, 0}, {0, 0, 1}, {0, 0, -1}};
  for (const Vector3& normal : normals) {
    // Two axes across the face, chosen so that the image stands upright on the side faces.
    const Vector3 up = std::abs(normal.y) > 0.5f ? Vector3(0, 0, 1) : Vector3(0, 1, 0);
    const Vector3 right = Math::Cross(up, normal);
    const Vector3 centre = normal * 0.5f;
    const std::uint32_t a = builder.Add(centre - right * 0.5f - up * 0.5f, normal, {0, 1});
    const std::uint32_t b = builder.Add(centre + right * 0.5f - up * 0.5f, normal, {1, 1});
    const std::uint32_t c = builder.Add(centre + right * 0.5f + up * 0.5f, normal, {1, 0});
    const std::uint32_t d = builder.Add(centre - right * 0.5f + up * 0.5f, normal, {0, 0});
    builder.Quad(a, b, c, d);
  }
}

/// Rings of latitude from the top down, each ring a circle about Y of the given radius at the given height.
struct Ring {
  float y;
  float radius;
  float normalY;  ///< The normal's part along Y and its part outwards.
  float normalRadial;
};

void AddRings(Builder& builder, const std::vector<Ring>& rings, int segments) {
  const std::uint32_t start = static_cast<std::uint32_t>(builder.vertices.size());
  for (std::size_t r = 0; r < rings.size(); ++r) {
    for (int s = 0; s <= segments; ++s) {
      const float u = static_cast<float>(s) / static_cast<float>(segments);
      const float angle = u * 2 * Math::Pi;
      const Vector3 radial(std::sin(angle), 0, std::cos(angle));
      const Ring& ring = rings[r];
      builder.Add(Vector3(radial.x * ring.radius, ring.y, radial.z * ring.radius),
                  Math::Normalized(radial * ring.normalRadial + Vector3(0, ring.normalY, 0)),
                  {u, static_cast<float>(r) / static_cast<float>(rings.size() - 1)});
    }
  }
  const auto row = static_cast<std::uint32_t>(segments + 1);
  for (std::uint32_t r = 0; r + 1 < rings.size(); ++r) {
    for (std::uint32_t s = 0; s < static_cast<std::uint32_t>(segments); ++s) {
      const std::uint32_t a = start + r * row + s;
      const std::uint32_t b = a + 1;
      const std::uint32_t c = a + row + 1;
      const std::uint32_t d = a + row;
      if (rings[r].radius > 0) builder.Triangle(a, b, c);
      if (rings[r + 1].radius > 0) builder.Triangle(a, c, d);
    }
  }
}

void AddCap(Builder& builder, float y, float radius, float facing, int segments) {
  const Vector3 normal(0, facing, 0);
  const std::uint32_t centre = builder.Add({0, y, 0}, normal, {0.5f, 0.5f});
  std::uint32_t previous = 0;
  for (int s = 0; s <= segments; ++s) {
    const float angle = static_cast<float>(s) / static_cast<float>(segments) * 2 * Math::Pi;
    const std::uint32_t index = builder.Add({std::sin(angle) * radius, y, std::cos(angle) * radius}, normal,
                                            {0.5f + std::sin(angle) * 0.5f, 0.5f - std::cos(angle) * 0.5f});
    if (s > 0) builder.Triangle(centre, previous, index);
    previous = index;
  }
}

/// Latitude rings of a hemisphere of radius r about height centre, from its pole towards its equator.
void HemisphereRings(std::vector<Ring>& rings, float centre, float radius, bool top, int steps) {
  for (int i = 0; i <= steps; ++i) {
    const int index = top ? i : steps - i;
    const float angle = static_cast<float>(index) / static_cast<float>(steps) * Math::Pi / 2;
    const float sign = top ? 1.0f : -1.0f;
    rings.push_back(Ring{centre + sign * std::cos(angle) * radius, std::sin(angle) * radius, sign * std::cos(angle),
                         std::sin(angle)});
  }
}

}  // namespace

int PrimitiveDetailFor(float pixelsAcross) {
  // Sixteen sides keep a silhouette of 140 pixels within 1.4 pixels of round; ten, one of 45 within 1.1.
  if (pixelsAcross > 140) return 0;
  return pixelsAcross > 45 ? 1 : 2;
}

std::unique_ptr<Mesh> MakePrimitiveMesh(PrimitiveMesh shape, int detail) {
  detail = std::clamp(detail, 0, primitiveDetailLevels - 1);
  // Segments round the Y axis, and rings from pole to pole (half as many for each half of a capsule).
  constexpr int segmentsAt[primitiveDetailLevels] = {24, 16, 10};
  constexpr int ringsAt[primitiveDetailLevels] = {16, 10, 6};
  const int segments = segmentsAt[detail];
  const int rings = ringsAt[detail];
  Builder builder;
  switch (shape) {
    case PrimitiveMesh::None: return std::make_unique<Mesh>();
    case PrimitiveMesh::Box: AddBox(builder); break;
    case PrimitiveMesh::Quad: {
      const Vector3 normal(0, 0, -1);
      const std::uint32_t a = builder.Add({-0.5f, -0.5f, 0}, normal, {0, 1});
      const std::uint32_t b = builder.Add({0.5f, -0.5f, 0}, normal, {1, 1});
      const std::uint32_t c = builder.Add({0.5f, 0.5f, 0}, normal, {1, 0});
      const std::uint32_t d = builder.Add({-0.5f, 0.5f, 0}, normal, {0, 0});
      builder.Quad(a, b, c, d);
      break;
    }
    case PrimitiveMesh::Sphere: {
      std::vector<Ring> latitudes;
      for (int i = 0; i <= rings; ++i) {
        const float polar = static_cast<float>(i) / static_cast<float>(rings) * Math::Pi;
        latitudes.push_back(Ring{std::cos(polar) * 0.5f, std::sin(polar) * 0.5f, std::cos(polar), std::sin(polar)});
      }
      AddRings(builder, latitudes, segments);
      break;
    }
    case PrimitiveMesh::Capsule: {
      std::vector<Ring> latitudes;
      HemisphereRings(latitudes, 0.5f, 0.5f, true, rings / 2);
      HemisphereRings(latitudes, -0.5f, 0.5f, false, rings / 2);
      AddRings(builder, latitudes, segments);
      break;
    }
    case PrimitiveMesh::Cylinder: {
      AddRings(builder, {Ring{1, 0.5f, 0, 1}, Ring{-1, 0.5f, 0, 1}}, segments);
      AddCap(builder, 1, 0.5f, 1, segments);
      AddCap(builder, -1, 0.5f, -1, segments);
      break;
    }
    case PrimitiveMesh::Cone: {
      // The side's normal leans up by the slope: a base of radius 0.5 under a height of 1.
      const float slope = std::atan2(0.5f, 1.0f);
      AddRings(builder,
               {Ring{0.5f, 0, std::sin(slope), std::cos(slope)}, Ring{-0.5f, 0.5f, std::sin(slope), std::cos(slope)}},
               segments);
      AddCap(builder, -0.5f, 0.5f, -1, segments);
      break;
    }
  }
  return builder.Finish();
}

Mesh& PrimitiveMeshes::Get(PrimitiveMesh shape, int detail) {
  // Boxes and quads have one level only.
  if (shape == PrimitiveMesh::Box || shape == PrimitiveMesh::Quad || shape == PrimitiveMesh::None) detail = 0;
  detail = std::clamp(detail, 0, primitiveDetailLevels - 1);
  auto& slot = _meshes[static_cast<std::size_t>(shape)][static_cast<std::size_t>(detail)];
  if (!slot) slot = MakePrimitiveMesh(shape, detail);
  return *slot;
}

}  // namespace Engine
