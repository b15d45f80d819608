#pragma once
/// Whole-number sums that stop at the ends of int instead of wrapping: level numbers and scores only ever grow.
#include <limits>

namespace Ostwick {

constexpr int SaturatingAdd(int value, int amount) {
  if (amount > 0 && value > std::numeric_limits<int>::max() - amount) return std::numeric_limits<int>::max();
  if (amount < 0 && value < std::numeric_limits<int>::min() - amount) return std::numeric_limits<int>::min();
  return value + amount;
}

}  // namespace Ostwick
