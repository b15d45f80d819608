/// Keyframe curve evaluation: wrapping outside the keys and cubic Hermite segments between them.
#include "engine/core/curve.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "engine/core/math.h"

namespace Engine {

namespace {

// Called only with two or more keys, whose times differ, so the span is not zero. Time is measured
// from the first key for repeating, then shifted back.
float Wrap(float time, float first, float last, WrapMode mode) {
  const float span = last - first;
  switch (mode) {
    case WrapMode::Clamp: return std::clamp(time, first, last);
    case WrapMode::Loop: return first + Math::Repeat(time - first, span);
    case WrapMode::PingPong: return first + Math::PingPong(time - first, span);
  }
  return time;
}

// Tangents are slopes per unit of time while s runs from 0 to 1, hence the factor span. From (0,
// 0) to (2, 4) with slopes of 2, time 1 gives 0.5 + 2 - 0.5 = 2.
float Hermite(const Keyframe& a, const Keyframe& b, float time) {
  const float span = b.time - a.time;
  // An infinite tangent holds the value until the next key: a step.
  if (std::isinf(a.outTangent) || std::isinf(b.inTangent)) return a.value;
  const float s = (time - a.time) / span;
  const float s2 = s * s;
  const float s3 = s2 * s;
  return (2 * s3 - 3 * s2 + 1) * a.value + (s3 - 2 * s2 + s) * a.outTangent * span + (-2 * s3 + 3 * s2) * b.value +
         (s3 - s2) * b.inTangent * span;
}

}  // namespace

AnimationCurve::AnimationCurve(std::vector<Keyframe> keys) {
  // The sort must be stable: std::unique keeps the first of equal times, which is then the first
  // one given.
  std::stable_sort(keys.begin(), keys.end(), [](const Keyframe& a, const Keyframe& b) { return a.time < b.time; });
  keys.erase(
      std::unique(keys.begin(), keys.end(), [](const Keyframe& a, const Keyframe& b) { return a.time == b.time; }),
      keys.end());
  _keys = std::move(keys);
}

AnimationCurve AnimationCurve::Constant(float t0, float t1, float v) { return Linear(t0, v, t1, v); }

AnimationCurve AnimationCurve::Linear(float t0, float v0, float t1, float v1) {
  if (t0 == t1) return AnimationCurve({Keyframe{t0, v0, 0, 0}});
  const float slope = (v1 - v0) / (t1 - t0);
  // With both inner tangents equal to the slope the cubic becomes a straight line; the outer ones
  // are not used by Evaluate.
  return AnimationCurve({Keyframe{t0, v0, 0, slope}, Keyframe{t1, v1, slope, 0}});
}

AnimationCurve AnimationCurve::EaseInOut(float t0, float v0, float t1, float v1) {
  if (t0 == t1) return AnimationCurve({Keyframe{t0, v0, 0, 0}});
  return AnimationCurve({Keyframe{t0, v0, 0, 0}, Keyframe{t1, v1, 0, 0}});
}

float AnimationCurve::Evaluate(float time) const {
  if (_keys.empty()) return 0;
  if (_keys.size() == 1) return _keys.front().value;
  const float first = _keys.front().time;
  const float last = _keys.back().time;
  if (time < first) time = Wrap(time, first, last, preWrapMode);
  if (time > last) time = Wrap(time, first, last, postWrapMode);
  // Written as a negation so that NaN also ends here, with the first value. Past these two lines
  // the time lies strictly between the end keys, so the search below has a key on either side.
  if (!(time > first)) return _keys.front().value;
  if (!(time < last)) return _keys.back().value;
  // The first key later than time ends the segment.
  const auto next =
      std::upper_bound(_keys.begin(), _keys.end(), time, [](float t, const Keyframe& key) { return t < key.time; });
  // At a key's exact time that key starts the segment, so s is 0 and its value comes back.
  return Hermite(*(next - 1), *next, time);
}

std::optional<std::size_t> AnimationCurve::AddKey(Keyframe key) {
  // Finds the first key not earlier than the new one. Inserting there keeps the order and moves
  // the indices of later keys up by one.
  const auto at = std::lower_bound(_keys.begin(), _keys.end(), key.time,
                                   [](const Keyframe& existing, float t) { return existing.time < t; });
  if (at != _keys.end() && at->time == key.time) return std::nullopt;
  const auto index = static_cast<std::size_t>(at - _keys.begin());
  _keys.insert(at, key);
  return index;
}

void AnimationCurve::RemoveKey(std::size_t index) {
  if (index >= _keys.size()) throw std::out_of_range("no key at that index");
  _keys.erase(_keys.begin() + static_cast<std::ptrdiff_t>(index));
}

}  // namespace Engine
