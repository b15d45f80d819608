#pragma once
/// Formations: places a number of points evenly on a horizontal circle, or on part of one.
#include <vector>

#include "engine/core/math.h"

namespace Ostwick {

class Formations {
 public:
  /// number / arcFactor slots cover the whole circle; the list starts at the fraction startOffset of it and runs to
  /// the end of the circle. arcFactor must be finite and above 0, and number not negative.
  std::vector<Engine::Vector3> GetCirclePositionsAround(Engine::Vector3 center, float radius, int number,
                                                        float arcFactor, float startOffset) const;
};

}  // namespace Ostwick
