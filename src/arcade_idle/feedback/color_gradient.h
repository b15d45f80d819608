#pragma once
/// ColorGradient: colours and alphas keyed along 0 to 1, as a trail or a particle's life is tinted.
#include <vector>

#include "engine/core/math.h"

namespace Ostwick {

struct ColorGradient {
  struct ColorKey {
    Engine::Color color;
    float time;  ///< 0 to 1.
  };
  struct AlphaKey {
    float alpha;
    float time;  ///< 0 to 1.
  };

  std::vector<ColorKey> colorKeys;
  std::vector<AlphaKey> alphaKeys;
};

}  // namespace Ostwick
