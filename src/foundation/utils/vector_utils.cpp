#include "foundation/utils/vector_utils.h"

#include <cmath>
#include <limits>

namespace Vexmoor::Utils::VectorUtils {

Engine::Vector3 Construct(const std::function<float()>& f) {
  // Separate statements fix the order of the calls.
  const float x = f();
  const float y = f();
  const float z = f();
  return {x, y, z};
}

Engine::Vector3 RandomVector(Engine::Random& random, float max) { return RandomVector(random, -max, max); }

Engine::Vector3 RandomVector(Engine::Random& random, float min, float max) {
  const float x = random.Range(min, max);
  const float y = random.Range(min, max);
  const float z = random.Range(min, max);
  return {x, y, z};
}

std::uint64_t ElegantPair(std::uint32_t a, std::uint32_t b) {
  const std::uint64_t wideA = a;
  const std::uint64_t wideB = b;
  return wideA < wideB ? wideB * wideB + wideA : wideA * wideA + wideA + wideB;
}

std::pair<std::uint32_t, std::uint32_t> ElegantReverse(std::uint64_t z) {
  constexpr std::uint64_t largest = std::numeric_limits<std::uint32_t>::max();
  // A double holds z only to 53 bits, so the root may be off by one either way above 2^53; a root above
  // 2^32 - 1 would overflow its square.
  std::uint64_t s = static_cast<std::uint64_t>(std::floor(std::sqrt(static_cast<double>(z))));
  if (s > largest) s = largest;
  while (s * s > z) --s;
  while (s < largest && (s + 1) * (s + 1) <= z) ++s;
  const std::uint64_t r = z - s * s;
  if (r < s) return {static_cast<std::uint32_t>(r), static_cast<std::uint32_t>(s)};
  return {static_cast<std::uint32_t>(s), static_cast<std::uint32_t>(r - s)};
}

}  // namespace Vexmoor::Utils::VectorUtils
