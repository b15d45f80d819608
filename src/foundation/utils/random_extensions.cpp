/*
 * Scales one generator draw per call to a float span.
 */
#include "foundation/utils/random_extensions.h"

namespace Vexmoor::Utils::RandomExtensions {

// Adding 0.0f turns the -0 of a zero draw with negative max into 0.
float NextFloat(Engine::SystemRandom& rand, float max) { return static_cast<float>(rand.NextDouble()) * max + 0.0f; }

float NextFloat(Engine::SystemRandom& rand, float min, float max) {
  return (max - min) * static_cast<float>(rand.NextDouble()) + min;
}

}  // namespace Vexmoor::Utils::RandomExtensions
