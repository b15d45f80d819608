#pragma once
/// VectorUtils: random and constructed 3-vectors, rectangular grids of cells (plain, centred or scaled into
/// [-1, 1]) and Szudzik's elegant pairing of two unsigned integers into one 64-bit number.
#include <cstdint>
#include <functional>
#include <ranges>
#include <utility>

#include "engine/core/math.h"
#include "engine/core/random.h"

namespace Vexmoor::Utils::VectorUtils {

/// (f(), f(), f()), called for x, then y, then z.
Engine::Vector3 Construct(const std::function<float()>& f);
/// Each component drawn from [-max, max].
Engine::Vector3 RandomVector(Engine::Random& random, float max);
/// Each component drawn from [min, max], for x, then y, then z.
Engine::Vector3 RandomVector(Engine::Random& random, float min, float max);

/// The cells (i, j) with 0 <= i < x as the outer loop and 0 <= j < y as the inner one; empty when either is
/// not positive. The view is lazy and starts afresh on each enumeration.
inline auto Grid(int x, int y) {
  const std::int64_t columns = x > 0 ? x : 0;
  const std::int64_t rows = y > 0 ? y : 0;
  return std::views::iota(std::int64_t{0}, columns * rows) | std::views::transform([rows](std::int64_t cell) {
           return glm::ivec2(static_cast<int>(cell / rows), static_cast<int>(cell % rows));
         });
}

/// The cells of Grid(x, y), in its order, centred on the origin and one unit apart.
inline auto OffsetGrid(int x, int y) {
  const Engine::Vector2 shift(static_cast<float>(x - 1) * 0.5f, static_cast<float>(y - 1) * 0.5f);
  return Grid(x, y) | std::views::transform([shift](glm::ivec2 cell) { return Engine::Vector2(cell) - shift; });
}

/// The cells of OffsetGrid(x, y) scaled so the outermost lie at -1 and 1; an axis of one cell is 0.
inline auto OffsetNormalGrid(int x, int y) {
  const Engine::Vector2 half(static_cast<float>(x - 1) * 0.5f, static_cast<float>(y - 1) * 0.5f);
  return OffsetGrid(x, y) | std::views::transform([half](Engine::Vector2 cell) {
           return Engine::Vector2(half.x == 0 ? 0.0f : cell.x / half.x, half.y == 0 ? 0.0f : cell.y / half.y);
         });
}

/// a < b gives b b + a, otherwise a a + a + b; distinct for every pair, and every 64-bit number is one.
std::uint64_t ElegantPair(std::uint32_t a, std::uint32_t b);
/// The pair that ElegantPair maps to z.
std::pair<std::uint32_t, std::uint32_t> ElegantReverse(std::uint64_t z);

}  // namespace Vexmoor::Utils::VectorUtils
