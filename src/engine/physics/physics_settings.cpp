/*
 * Keeps the layer matrix as one 32-bit mask per layer, where bit b of entry a tells whether a and
 * b meet. All layers meet at first, and each change is written to both entries, so a lookup needs
 * only one of them.
 */
#include "engine/physics/physics_settings.h"

#include <stdexcept>
#include <string>

namespace Engine {

namespace {
void CheckLayer(int layer) {
  if (layer < 0 || layer >= PhysicsSettings::LayerCount) {
    throw std::out_of_range("A layer is from 0 to 31, not " + std::to_string(layer));
  }
}
}  // namespace

PhysicsSettings::PhysicsSettings(Application& /*app*/) { _meets.fill(~std::uint32_t{0}); }

void PhysicsSettings::IgnoreLayerCollision(int a, int b, bool ignore) {
  CheckLayer(a);
  CheckLayer(b);
  const std::uint32_t bitA = std::uint32_t{1} << a;
  const std::uint32_t bitB = std::uint32_t{1} << b;
  const std::uint32_t before = _meets[static_cast<std::size_t>(a)];
  if (ignore) {
    // Parting 1 and 3 clears bit 3 in entry 1 and bit 1 in entry 3.
    _meets[static_cast<std::size_t>(a)] &= ~bitB;
    _meets[static_cast<std::size_t>(b)] &= ~bitA;
  } else {
    _meets[static_cast<std::size_t>(a)] |= bitB;
    _meets[static_cast<std::size_t>(b)] |= bitA;
  }
  // One entry is enough to notice a change because the matrix is symmetric. Repeating a setting
  // leaves the version as it was.
  if (_meets[static_cast<std::size_t>(a)] != before) ++_matrixVersion;
}

bool PhysicsSettings::LayersMeet(int a, int b) const {
  CheckLayer(a);
  CheckLayer(b);
  return (_meets[static_cast<std::size_t>(a)] >> b & 1u) != 0;
}

int PhysicsSettings::CollisionMask(int layer) const {
  CheckLayer(layer);
  return static_cast<int>(_meets[static_cast<std::size_t>(layer)]);
}

}  // namespace Engine
