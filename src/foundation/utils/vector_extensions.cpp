/*
 * Builds changed copies of vectors, integer pairs and rectangles; arguments come by value or const
 * reference, so the caller's own stay as they were. The functions are independent of one another,
 * apart from the shared rounding, Rotate serving RandomDirection, and the pairing functions, which
 * wrap VectorUtils with conversions between signed and unsigned.
 */
#include "foundation/utils/vector_extensions.h"

#include <cmath>
#include <stdexcept>

#include "foundation/utils/vector_utils.h"

namespace Vexmoor::Utils::VectorExtensions {

namespace {

// Ties go to the even neighbour: 2.5 has below = 2, which is even, and gives 2, while 3.5 gives 4.
// Negative ties work too, as floor goes downward: -2.5 has below = -3, which is odd, and gives -2.
float RoundHalfToEven(float value) {
  const float below = std::floor(value);
  const float fraction = value - below;
  if (fraction < 0.5f) return below;
  if (fraction > 0.5f) return below + 1;
  return std::fmod(below, 2.0f) == 0 ? below : below + 1;
}

}  // namespace

Engine::Vector3 X(Engine::Vector3 v, float value) { return {value, v.y, v.z}; }
Engine::Vector3 Y(Engine::Vector3 v, float value) { return {v.x, value, v.z}; }
Engine::Vector3 Z(Engine::Vector3 v, float value) { return {v.x, v.y, value}; }
Engine::Vector3 X(Engine::Vector3 v, const FloatOp& op) { return {op(v.x), v.y, v.z}; }
Engine::Vector3 Y(Engine::Vector3 v, const FloatOp& op) { return {v.x, op(v.y), v.z}; }
Engine::Vector3 Z(Engine::Vector3 v, const FloatOp& op) { return {v.x, v.y, op(v.z)}; }
Engine::Vector2 X(Engine::Vector2 v, float value) { return {value, v.y}; }
Engine::Vector2 Y(Engine::Vector2 v, float value) { return {v.x, value}; }
Engine::Vector2 X(Engine::Vector2 v, const FloatOp& op) { return {op(v.x), v.y}; }
Engine::Vector2 Y(Engine::Vector2 v, const FloatOp& op) { return {v.x, op(v.y)}; }
Vector2Int X(Vector2Int v, const IntOp& op) { return {op(v.x), v.y}; }
Vector2Int Y(Vector2Int v, const IntOp& op) { return {v.x, op(v.y)}; }
IntPair X(IntPair pair, const IntOp& op) { return {op(pair.first), pair.second}; }
IntPair Y(IntPair pair, const IntOp& op) { return {pair.first, op(pair.second)}; }

Engine::Vector3 ToV3(Engine::Vector2 v) { return {v.x, v.y, 0}; }
Engine::Vector3 XYtoXZ(Engine::Vector2 v) { return {v.x, 0, v.y}; }
// The old z is dropped: (1, 2, 5) becomes (1, 0, 2).
Engine::Vector3 XYtoXZ(Engine::Vector3 v) { return {v.x, 0, v.y}; }
Engine::Vector2 XZtoXY(Engine::Vector3 v) { return {v.x, v.z}; }
Engine::Vector3 ToV3(float s) { return {s, s, s}; }
Engine::Vector3 ToV2(float s) { return {s, s, 0}; }
Engine::Vector3 ToXVector3(float s) { return {s, 0, 0}; }
Engine::Vector3 ToYVector3(float s) { return {0, s, 0}; }
Engine::Vector3 ToZVector3(float s) { return {0, 0, s}; }
Engine::Vector2 ToV2(FloatPair pair) { return {pair.first, pair.second}; }
// A float holds every int exactly only up to 2^24 in magnitude, so 16777217 becomes 16777216.
Engine::Vector3 ToV3(IntPair pair) { return {static_cast<float>(pair.first), static_cast<float>(pair.second), 0}; }
Engine::Vector3 ToXZV3(IntPair pair) { return {static_cast<float>(pair.first), 0, static_cast<float>(pair.second)}; }
Engine::Vector2 ToXVector2(float s) { return {s, 0}; }
Engine::Vector2 ToYVector2(float s) { return {0, s}; }

// Rounding comes before the cast, which alone would cut 1.9 down to 1.
Vector3Int RoundToInt(Engine::Vector3 v) {
  return {static_cast<int>(RoundHalfToEven(v.x)), static_cast<int>(RoundHalfToEven(v.y)),
          static_cast<int>(RoundHalfToEven(v.z))};
}
Vector2Int RoundToInt(Engine::Vector2 v) {
  return {static_cast<int>(RoundHalfToEven(v.x)), static_cast<int>(RoundHalfToEven(v.y))};
}
Engine::Vector3 ToVector3(Vector3Int v) { return Engine::Vector3(v); }
Engine::Vector2 ToVector2(Vector2Int v) { return Engine::Vector2(v); }

// Turns from the x axis towards the y axis for positive degrees: (1, 0) by 90 gives (0, 1), up to
// float rounding.
Engine::Vector2 Rotate(Engine::Vector2 v, float degrees) {
  const float theta = degrees * Engine::Math::Deg2Rad;
  const float cos = std::cos(theta);
  const float sin = std::sin(theta);
  return {v.x * cos - v.y * sin, v.x * sin + v.y * cos};
}

Engine::Vector2 RandomDirection(Engine::Vector2 v, Engine::Random& random) {
  // Only the angle is random: the result keeps the length of v, and a zero vector stays zero.
  return Rotate(v, random.Range(0.0f, 360.0f));
}

Vector2Int AddTuple(Vector2Int v, IntPair t) {
  // Unsigned arithmetic wraps where signed overflow would be undefined.
  return {static_cast<int>(static_cast<std::uint32_t>(v.x) + static_cast<std::uint32_t>(t.first)),
          static_cast<int>(static_cast<std::uint32_t>(v.y) + static_cast<std::uint32_t>(t.second))};
}

// The rectangle is rebuilt from its corner and size, hence max - min. From min (0, 0) and size (2,
// 2), the point (3, -1) gives min (0, -1) and size (3, 3); a point already inside changes nothing.
Engine::Rect Encapsulate(const Engine::Rect& rect, Engine::Vector2 p) {
  const Engine::Vector2 min = glm::min(rect.min, p);
  const Engine::Vector2 max = glm::max(rect.Max(), p);
  return {min, max - min};
}

std::uint64_t ElegantPair(Vector2Int v) {
  // Checked before the casts below, which would turn -1 into 4294967295 and pair it as a valid
  // value.
  if (v.x < 0 || v.y < 0) throw std::overflow_error("ElegantPair: a component is negative");
  return VectorUtils::ElegantPair(static_cast<std::uint32_t>(v.x), static_cast<std::uint32_t>(v.y));
}

Vector2Int ElegantReverse(std::uint64_t z) {
  const auto [first, second] = VectorUtils::ElegantReverse(z);
  // Components that ElegantPair accepts are at most 2147483647 and fit an int; a larger half of
  // some other z would come out negative.
  return {static_cast<int>(first), static_cast<int>(second)};
}

}  // namespace Vexmoor::Utils::VectorExtensions
