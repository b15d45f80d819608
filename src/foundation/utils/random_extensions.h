#pragma once
/// RandomExtensions: floats drawn from a general-purpose generator's double draw.
#include "engine/core/random.h"

namespace Vexmoor::Utils::RandomExtensions {

/// d max, with d the generator's draw in [0, 1) narrowed to float first, so max itself can come out.
float NextFloat(Engine::SystemRandom& rand, float max);
/// (max - min) d + min, with d as above.
float NextFloat(Engine::SystemRandom& rand, float min, float max);

}  // namespace Vexmoor::Utils::RandomExtensions
