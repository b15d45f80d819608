#pragma once
/// CatmullRomPath: a smooth curve through a list of points, sampled into short straight pieces so that a tween
/// travels it at an even speed.
#include <cstddef>
#include <span>
#include <vector>

#include "engine/core/math.h"

namespace Tweening {

class CatmullRomPath {
 public:
  /// Makes room for a curve through count points with subdivisions pieces between each two, so that a later
  /// Build of that size allocates nothing.
  void Reserve(std::size_t count, int subdivisions);
  /// The curve from start through every point in order. A point on the one before it is left out, since it would
  /// only make the curve loop back on itself. Fewer than one subdivision counts as one.
  void Build(const Engine::Vector3& start, std::span<const Engine::Vector3> points, int subdivisions);

  /// The point a fraction of the curve's length along it; the ends outside [0, 1].
  Engine::Vector3 At(float fraction) const;
  float Length() const { return _lengths.empty() ? 0 : _lengths.back(); }
  /// Keeps the memory for another curve.
  void Clear();

 private:
  std::vector<Engine::Vector3> _controls;
  std::vector<Engine::Vector3> _samples;
  std::vector<float> _lengths;  ///< Distance along the curve to each sample.
};

}  // namespace Tweening
