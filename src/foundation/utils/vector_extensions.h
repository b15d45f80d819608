#pragma once
/// VectorExtensions: copies of vectors with one component replaced, conversions between vector kinds, rounding,
/// rotation and pairing of integer vectors. Every operation returns a new value and checks no argument.
#include <cstdint>
#include <functional>
#include <utility>

#include "engine/core/math.h"
#include "engine/core/random.h"
#include "engine/ui/rect.h"

namespace Vexmoor::Utils {

using Vector2Int = glm::ivec2;
using Vector3Int = glm::ivec3;
using IntPair = std::pair<int, int>;
using FloatPair = std::pair<float, float>;
using FloatOp = std::function<float(float)>;
using IntOp = std::function<int(int)>;

}  // namespace Vexmoor::Utils

namespace Vexmoor::Utils::VectorExtensions {

Engine::Vector3 X(Engine::Vector3 v, float value);
Engine::Vector3 Y(Engine::Vector3 v, float value);
Engine::Vector3 Z(Engine::Vector3 v, float value);
Engine::Vector3 X(Engine::Vector3 v, const FloatOp& op);
Engine::Vector3 Y(Engine::Vector3 v, const FloatOp& op);
Engine::Vector3 Z(Engine::Vector3 v, const FloatOp& op);
Engine::Vector2 X(Engine::Vector2 v, float value);
Engine::Vector2 Y(Engine::Vector2 v, float value);
Engine::Vector2 X(Engine::Vector2 v, const FloatOp& op);
Engine::Vector2 Y(Engine::Vector2 v, const FloatOp& op);
Vector2Int X(Vector2Int v, const IntOp& op);
Vector2Int Y(Vector2Int v, const IntOp& op);
IntPair X(IntPair pair, const IntOp& op);
IntPair Y(IntPair pair, const IntOp& op);

/// (x, y, 0).
Engine::Vector3 ToV3(Engine::Vector2 v);
/// The plane vector (x, y) as the ground vector (x, 0, y).
Engine::Vector3 XYtoXZ(Engine::Vector2 v);
/// (x, 0, y); z is dropped.
Engine::Vector3 XYtoXZ(Engine::Vector3 v);
/// (x, z).
Engine::Vector2 XZtoXY(Engine::Vector3 v);
/// (s, s, s).
Engine::Vector3 ToV3(float s);
/// (s, s, 0): a 3-vector whose x and y are s.
Engine::Vector3 ToV2(float s);
Engine::Vector3 ToXVector3(float s);
Engine::Vector3 ToYVector3(float s);
Engine::Vector3 ToZVector3(float s);
Engine::Vector2 ToV2(FloatPair pair);
/// (first, second, 0).
Engine::Vector3 ToV3(IntPair pair);
/// (first, 0, second).
Engine::Vector3 ToXZV3(IntPair pair);
Engine::Vector2 ToXVector2(float s);
Engine::Vector2 ToYVector2(float s);
/// Each component to the nearest integer, halves to the even neighbour; components must fit in 32 bits.
Vector3Int RoundToInt(Engine::Vector3 v);
Vector2Int RoundToInt(Engine::Vector2 v);
Engine::Vector3 ToVector3(Vector3Int v);
Engine::Vector2 ToVector2(Vector2Int v);

/// Counter-clockwise by degrees, in single precision.
Engine::Vector2 Rotate(Engine::Vector2 v, float degrees);
/// Turned by an angle drawn from [0, 360] degrees; the length is kept.
Engine::Vector2 RandomDirection(Engine::Vector2 v, Engine::Random& random);
/// Component-wise sum, wrapping in 32 bits.
Vector2Int AddTuple(Vector2Int v, IntPair t);
/// The smallest rectangle holding both the rectangle and the point.
Engine::Rect Encapsulate(const Engine::Rect& rect, Engine::Vector2 p);
/// Pairs the components; throws std::overflow_error when one is negative.
std::uint64_t ElegantPair(Vector2Int v);
/// The components that ElegantPair paired into z, each taken back as a 32-bit signed integer.
Vector2Int ElegantReverse(std::uint64_t z);

}  // namespace Vexmoor::Utils::VectorExtensions
