#pragma once
/// A value over time drawn through keyframes, as content describes easing, costs and animation channels.
#include <cstddef>
#include <optional>
#include <vector>

namespace Engine {

/// One point of a curve; the tangents are slopes (value per unit of time) arriving at and leaving the key.
struct Keyframe {
  float time = 0;
  float value = 0;
  float inTangent = 0;
  float outTangent = 0;

  friend bool operator==(const Keyframe&, const Keyframe&) = default;
};

/// What a curve does outside the span of its keys.
enum class WrapMode { Clamp, Loop, PingPong };

/// Keys in increasing time, at most one at each time, joined by cubic Hermite segments. An empty curve is 0
/// everywhere and a single key holds its value everywhere.
class AnimationCurve {
 public:
  AnimationCurve() = default;
  /// Sorts the keys by time; of keys at the same time the first given is kept.
  explicit AnimationCurve(std::vector<Keyframe> keys);

  /// The value v from t0 to t1.
  static AnimationCurve Constant(float t0, float t1, float v);
  /// The straight line from (t0, v0) to (t1, v1); one key (t0, v0) when the times are equal.
  static AnimationCurve Linear(float t0, float v0, float t1, float v1);
  /// From (t0, v0) to (t1, v1), leaving and arriving flat; one key (t0, v0) when the times are equal.
  static AnimationCurve EaseInOut(float t0, float v0, float t1, float v1);

  float Evaluate(float time) const;

  const std::vector<Keyframe>& Keys() const { return _keys; }
  std::size_t Length() const { return _keys.size(); }
  /// The new key's index; nullopt, leaving the curve as it was, when a key already sits at that time.
  std::optional<std::size_t> AddKey(Keyframe key);
  /// A key with flat tangents.
  std::optional<std::size_t> AddKey(float time, float value) { return AddKey(Keyframe{time, value, 0, 0}); }
  /// Throws std::out_of_range for an index past the keys.
  void RemoveKey(std::size_t index);
  void ClearKeys() { _keys.clear(); }

  WrapMode preWrapMode = WrapMode::Clamp;
  WrapMode postWrapMode = WrapMode::Clamp;

  friend bool operator==(const AnimationCurve&, const AnimationCurve&) = default;

 private:
  std::vector<Keyframe> _keys;
};

}  // namespace Engine
