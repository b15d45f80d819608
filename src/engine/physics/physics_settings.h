#pragma once
/// PhysicsSettings: the process-wide physics options: gravity, which layers meet, and whether queries see triggers.
#include <array>
#include <cstdint>

#include "engine/core/math.h"
#include "engine/core/ref.h"

namespace Engine {

class Application;

class PhysicsSettings final : public Object {
 public:
  static constexpr int LayerCount = 32;

  explicit PhysicsSettings(Application& app);

  /// Units per second squared; read at every physics step.
  Vector3 gravity{0, -9.81f, 0};
  /// Whether a query told to follow the global choice (QueryTriggers::UseGlobal) meets trigger colliders.
  bool queriesHitTriggers = true;

  /// Colliders on layers a and b stop meeting (or meet again): no contacts between them, and no pushing.
  /// A layer outside 0 to 31 throws std::out_of_range.
  void IgnoreLayerCollision(int a, int b, bool ignore = true);
  bool LayersMeet(int a, int b) const;
  /// The layers that layer meets, one bit each: a mask for queries that should see what it would touch.
  int CollisionMask(int layer) const;
  /// Grows whenever the layer matrix changes.
  std::uint64_t MatrixVersion() const { return _matrixVersion; }

  std::string DebugName() const override { return "PhysicsSettings"; }

 private:
  std::array<std::uint32_t, LayerCount> _meets;
  std::uint64_t _matrixVersion = 0;
};

}  // namespace Engine
