#pragma once
/// Seeded pseudo-random sources that give the same numbers for the same seed on every machine and standard library.
#include <array>
#include <cstdint>

#include "engine/core/math.h"

namespace Engine {

/// 64 bits at a time from xoshiro256**, its state filled from the seed by splitmix64.
class RandomBits {
 public:
  explicit RandomBits(std::uint64_t seed = 0) { SetSeed(seed); }

  void SetSeed(std::uint64_t seed);
  std::uint64_t Next();
  /// Uniform in [0, bound); 0 when bound is 0. Unbiased.
  std::uint64_t Below(std::uint64_t bound);

  friend bool operator==(const RandomBits&, const RandomBits&) = default;

 private:
  std::array<std::uint64_t, 4> _state{};
};

/// The engine's random source for gameplay: floats with both bounds included, ranges of integers, points in shapes.
class Random {
 public:
  explicit Random(std::uint64_t seed = 0) : _bits(seed) {}

  void SetSeed(std::uint64_t seed) { _bits.SetSeed(seed); }

  /// Uniform in [0, 1], both ends included.
  float Value();
  /// Uniform between min and max, both included; the bounds may come in either order.
  float Range(float min, float max);
  /// Uniform in [min, maxExclusive); min itself when maxExclusive <= min.
  int Range(int min, int maxExclusive);
  /// Uniform in the disc of radius 1.
  Vector2 InsideUnitCircle();
  /// Uniform in the ball of radius 1.
  Vector3 InsideUnitSphere();
  /// Uniform on the sphere of radius 1.
  Vector3 OnUnitSphere();

 private:
  RandomBits _bits;
};

/// A general-purpose integer and double generator, the kind that sequence and query helpers own one of.
class SystemRandom {
 public:
  explicit SystemRandom(std::uint64_t seed = 0) : _bits(seed) {}

  /// Uniform in [0, 2147483647).
  int Next();
  /// Uniform in [0, maxExclusive); 0 when maxExclusive is 0. Throws std::invalid_argument when it is negative.
  int Next(int maxExclusive);
  /// Uniform in [min, maxExclusive); min when they are equal. Throws std::invalid_argument when min > maxExclusive.
  int Next(int min, int maxExclusive);
  /// Uniform in [0, 1), in steps of 2^-53.
  double NextDouble();

 private:
  RandomBits _bits;
};

}  // namespace Engine
