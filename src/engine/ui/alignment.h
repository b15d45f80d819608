#pragma once
/// Alignment: where content sits in a rectangle that it does not fill, for text and for layout groups.
#include <array>
#include <string_view>
#include <utility>

#include "engine/core/math.h"

namespace Engine {

enum class Alignment {
  UpperLeft,
  UpperCenter,
  UpperRight,
  MiddleLeft,
  MiddleCenter,
  MiddleRight,
  LowerLeft,
  LowerCenter,
  LowerRight
};

template <typename E>
struct EnumNames;

template <>
struct EnumNames<Alignment> {
  using E = Alignment;
  static constexpr std::array<std::pair<E, std::string_view>, 9> values{{{E::UpperLeft, "UpperLeft"},
                                                                         {E::UpperCenter, "UpperCenter"},
                                                                         {E::UpperRight, "UpperRight"},
                                                                         {E::MiddleLeft, "MiddleLeft"},
                                                                         {E::MiddleCenter, "MiddleCenter"},
                                                                         {E::MiddleRight, "MiddleRight"},
                                                                         {E::LowerLeft, "LowerLeft"},
                                                                         {E::LowerCenter, "LowerCenter"},
                                                                         {E::LowerRight, "LowerRight"}}};
};

/// The fractions across (x) and up (y) that an alignment stands for: UpperLeft is (0, 1), LowerRight (1, 0).
inline Vector2 AlignmentFraction(Alignment alignment) {
  const int index = static_cast<int>(alignment);
  const int column = index % 3;
  const int row = index / 3;
  return Vector2(static_cast<float>(column) * 0.5f, 1 - static_cast<float>(row) * 0.5f);
}

}  // namespace Engine
