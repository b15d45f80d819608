/// The seeded random sources, built only from integer arithmetic and correctly rounded float operations.
#include "engine/core/random.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace Engine {

namespace {

std::uint64_t RotateLeft(std::uint64_t x, int k) { return (x << k) | (x >> (64 - k)); }

/// Draws below 2^24 + 1, so 0 and 2^24 (read as 0 and 1) are both reachable with the same chance as any other step.
constexpr std::uint64_t UnitSteps = (1u << 24) + 1;

}  // namespace

void RandomBits::SetSeed(std::uint64_t seed) {
  for (auto& word : _state) {
    seed += 0x9e3779b97f4a7c15u;
    std::uint64_t z = seed;
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9u;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebu;
    word = z ^ (z >> 31);
  }
}

std::uint64_t RandomBits::Next() {
  const std::uint64_t result = RotateLeft(_state[1] * 5, 7) * 9;
  const std::uint64_t t = _state[1] << 17;
  _state[2] ^= _state[0];
  _state[3] ^= _state[1];
  _state[1] ^= _state[2];
  _state[0] ^= _state[3];
  _state[2] ^= t;
  _state[3] = RotateLeft(_state[3], 45);
  return result;
}

std::uint64_t RandomBits::Below(std::uint64_t bound) {
  if (bound == 0) return 0;
  // Reject the top partial block so every residue is equally likely.
  const std::uint64_t limit = (0 - bound) % bound;
  while (true) {
    const std::uint64_t draw = Next();
    if (draw >= limit) return draw % bound;
  }
}

float Random::Value() { return static_cast<float>(_bits.Below(UnitSteps)) / static_cast<float>(UnitSteps - 1); }

float Random::Range(float min, float max) {
  const float t = Value();
  // Weighted so that t = 0 and t = 1 give the bounds exactly.
  const float value = min * (1 - t) + max * t;
  return std::clamp(value, std::min(min, max), std::max(min, max));
}

int Random::Range(int min, int maxExclusive) {
  if (maxExclusive <= min) return min;
  const auto span = static_cast<std::uint64_t>(static_cast<std::int64_t>(maxExclusive) - min);
  return static_cast<int>(min + static_cast<std::int64_t>(_bits.Below(span)));
}

Vector2 Random::InsideUnitCircle() {
  while (true) {
    const Vector2 p(Range(-1.0f, 1.0f), Range(-1.0f, 1.0f));
    if (glm::dot(p, p) <= 1) return p;
  }
}

Vector3 Random::InsideUnitSphere() {
  while (true) {
    const Vector3 p(Range(-1.0f, 1.0f), Range(-1.0f, 1.0f), Range(-1.0f, 1.0f));
    if (glm::dot(p, p) <= 1) return p;
  }
}

Vector3 Random::OnUnitSphere() {
  while (true) {
    const Vector3 p = InsideUnitSphere();
    const float squared = glm::dot(p, p);
    // Points near the centre give a poorly rounded direction.
    if (squared > 1e-4f) return p / std::sqrt(squared);
  }
}

int SystemRandom::Next() { return static_cast<int>(_bits.Below(2147483647u)); }

int SystemRandom::Next(int maxExclusive) {
  if (maxExclusive < 0) throw std::invalid_argument("maxExclusive must not be negative");
  return static_cast<int>(_bits.Below(static_cast<std::uint64_t>(maxExclusive)));
}

int SystemRandom::Next(int min, int maxExclusive) {
  if (min > maxExclusive) throw std::invalid_argument("min must not be greater than maxExclusive");
  const auto span = static_cast<std::uint64_t>(static_cast<std::int64_t>(maxExclusive) - min);
  return static_cast<int>(min + static_cast<std::int64_t>(_bits.Below(span)));
}

double SystemRandom::NextDouble() { return static_cast<double>(_bits.Next() >> 11) * 0x1p-53; }

}  // namespace Engine
