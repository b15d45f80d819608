/*
 * Walks the slots of a full circle from a start slot and turns each into a point at the center's
 * height.
 */
#include "shell/math/formations.h"

#include <cmath>

namespace Ostwick {

std::vector<Engine::Vector3> Formations::GetCirclePositionsAround(Engine::Vector3 center, float radius, int number,
                                                                  float arcFactor, float startOffset) const {
  // With number 4, arcFactor 0.5 and startOffset 0.5, count is 8 and start is 4, so slots 4 to 7
  // give four points.
  const float count = static_cast<float>(number) / arcFactor;
  const int start = static_cast<int>(std::floor(startOffset / arcFactor * static_cast<float>(number)));
  std::vector<Engine::Vector3> positions;
  for (int i = start; static_cast<float>(i) < count; ++i) {
    const float angle = static_cast<float>(i + 1) * 2 * Engine::Math::Pi / count + Engine::Math::Pi;
    positions.emplace_back(center.x + std::cos(angle) * radius, center.y, center.z + std::sin(angle) * radius);
  }
  return positions;
}

}  // namespace Ostwick
