#pragma once
/// The meshes the engine builds in code, which content names by name, and the service that keeps one of each.
#include <array>
#include <memory>
#include <string_view>
#include <utility>

#include "engine/graphics/mesh.h"
#include "engine/scene/type.h"

namespace Engine {

class Application;

/// Box: 1 unit on each side. Sphere: 1 across. Capsule and Cylinder: 1 across and 2 tall, along Y. Cone: 1 across
/// its base and 1 tall, apex up. Quad: 1 by 1 in the XY plane, facing -Z (a camera with no rotation sees its front).
/// All are centred on the origin.
enum class PrimitiveMesh { None, Box, Sphere, Capsule, Cylinder, Cone, Quad };

template <>
struct EnumNames<PrimitiveMesh> {
  static constexpr std::array<std::pair<PrimitiveMesh, std::string_view>, 7> values{
      {{PrimitiveMesh::None, "None"},
       {PrimitiveMesh::Box, "Box"},
       {PrimitiveMesh::Sphere, "Sphere"},
       {PrimitiveMesh::Capsule, "Capsule"},
       {PrimitiveMesh::Cylinder, "Cylinder"},
       {PrimitiveMesh::Cone, "Cone"},
       {PrimitiveMesh::Quad, "Quad"}}};
};

/// Levels of detail of the round shapes: 0 is the finest, for shapes large on the screen.
inline constexpr int primitiveDetailLevels = 3;

/// A new mesh of that shape at a level of detail (0 to primitiveDetailLevels - 1); an empty one for None.
std::unique_ptr<Mesh> MakePrimitiveMesh(PrimitiveMesh shape, int detail = 0);
/// The level of detail for a shape that spans this many pixels on the screen.
int PrimitiveDetailFor(float pixelsAcross);

/// One mesh of each shape and level for an Application, made on first use and shared by every MeshFilter that
/// names it.
class PrimitiveMeshes final : public Object {
 public:
  explicit PrimitiveMeshes(Application&) {}
  Mesh& Get(PrimitiveMesh shape, int detail = 0);

 private:
  std::array<std::array<std::unique_ptr<Mesh>, primitiveDetailLevels>, 7> _meshes;
};

}  // namespace Engine
