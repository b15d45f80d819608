/*
 * Turns control points into a chain of short straight pieces with the running length at each
 * sample, then finds positions by distance travelled rather than by curve parameter. Build fills
 * _controls first, then _samples and _lengths side by side, so the two stay the same size and
 * _lengths never decreases, which the binary search in At relies on. Before a Build, or after
 * Clear, At answers the zero vector.
 */
#include "modules/tween/catmull_rom_path.h"

#include <algorithm>

namespace Tweening {

using Engine::Vector3;

namespace {

/// The uniform curve between b and c, with a and d as their neighbours, at u in [0, 1].
Vector3 Segment(const Vector3& a, const Vector3& b, const Vector3& c, const Vector3& d, float u) {
  const float u2 = u * u;
  const float u3 = u2 * u;
  return 0.5f *
         ((2.0f * b) + (c - a) * u + (2.0f * a - 5.0f * b + 4.0f * c - d) * u2 + (3.0f * b - a - 3.0f * c + d) * u3);
}

}  // namespace

void CatmullRomPath::Reserve(std::size_t count, int subdivisions) {
  // One sample for the start and subdivisions for each point: 3 points at 10 make 31.
  const std::size_t samples = count * static_cast<std::size_t>(std::max(subdivisions, 1)) + 1;
  _controls.reserve(count + 1);
  _samples.reserve(samples);
  _lengths.reserve(samples);
}

void CatmullRomPath::Build(const Vector3& start, std::span<const Vector3> points, int subdivisions) {
  Clear();
  subdivisions = std::max(subdivisions, 1);
  _controls.push_back(start);
  for (const Vector3& point : points) {
    // Compared with the last point kept, not the last one given, so a run of tiny steps counts
    // once it adds up to more than the epsilon.
    if (Engine::Math::Distance(point, _controls.back()) > Engine::Math::NormalizeEpsilon) _controls.push_back(point);
  }
  const auto last = static_cast<std::ptrdiff_t>(_controls.size()) - 1;
  // With controls at x = 0 and 1, the neighbour before is -1 and the one after is 2, which makes
  // the single segment straight.
  auto control = [&](std::ptrdiff_t index) -> Vector3 {
    // Beyond the ends the curve leaves straight on, as if mirrored about the end point.
    if (index < 0) return last > 0 ? 2.0f * _controls[0] - _controls[1] : _controls[0];
    if (index > last)
      return 2.0f * _controls[static_cast<std::size_t>(last)] - _controls[static_cast<std::size_t>(last - 1)];
    return _controls[static_cast<std::size_t>(index)];
  };

  _samples.push_back(start);
  _lengths.push_back(0);
  for (std::ptrdiff_t segment = 0; segment < last; ++segment) {
    const Vector3 a = control(segment - 1);
    const Vector3 b = control(segment);
    const Vector3 c = control(segment + 1);
    const Vector3 d = control(segment + 2);
    for (int step = 1; step <= subdivisions; ++step) {
      // The last step takes c itself, so the curve meets each control point without rounding.
      const Vector3 sample =
          step == subdivisions ? c : Segment(a, b, c, d, static_cast<float>(step) / static_cast<float>(subdivisions));
      _lengths.push_back(_lengths.back() + Engine::Math::Distance(_samples.back(), sample));
      _samples.push_back(sample);
    }
  }
}

Vector3 CatmullRomPath::At(float fraction) const {
  if (_samples.empty()) return Vector3(0);
  // The negated test sends NaN here too.
  if (!(fraction > 0)) return _samples.front();
  const float total = Length();
  if (fraction >= 1 || total <= 0) return _samples.back();
  const float distance = fraction * total;
  // _lengths starts at 0 and distance is above 0, so index is at least 1. With lengths 0, 1, 3 and
  // a fraction of 0.5, distance is 1.5, index is 2 and u is 0.25.
  const auto after = std::upper_bound(_lengths.begin(), _lengths.end(), distance);
  const auto index = static_cast<std::size_t>(after - _lengths.begin());
  if (index >= _samples.size()) return _samples.back();
  const float from = _lengths[index - 1];
  const float piece = _lengths[index] - from;
  const float u = piece > 0 ? (distance - from) / piece : 0;
  return _samples[index - 1] + (_samples[index] - _samples[index - 1]) * u;
}

void CatmullRomPath::Clear() {
  _controls.clear();
  _samples.clear();
  _lengths.clear();
}

}  // namespace Tweening
