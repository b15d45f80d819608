#pragma once
/// AnimationClip: keyframed channels of one animated object tree and the named events along them, read from a JSON
/// data asset ({"type": "AnimationClip", ...}) under animations/.
#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/curve.h"
#include "engine/scene/assets.h"

namespace Engine {

/// What a clip does once its time passes its length.
enum class ClipWrap {
  Once,      ///< Holds the last pose.
  Loop,      ///< Starts again from the start.
  PingPong,  ///< Plays back and forth.
};

template <>
struct EnumNames<ClipWrap> {
  static constexpr std::array<std::pair<ClipWrap, std::string_view>, 3> values{
      {{ClipWrap::Once, "Once"}, {ClipWrap::Loop, "Loop"}, {ClipWrap::PingPong, "PingPong"}}};
};

/// A transform channel a curve may drive; rotation is in Euler degrees, applied Z, X, then Y.
enum class TransformChannel {
  LocalPositionX,
  LocalPositionY,
  LocalPositionZ,
  LocalEulerX,
  LocalEulerY,
  LocalEulerZ,
  LocalScaleX,
  LocalScaleY,
  LocalScaleZ,
};

template <>
struct EnumNames<TransformChannel> {
  using E = TransformChannel;
  static constexpr std::array<std::pair<E, std::string_view>, 9> values{{
      {E::LocalPositionX, "localPosition.x"},
      {E::LocalPositionY, "localPosition.y"},
      {E::LocalPositionZ, "localPosition.z"},
      {E::LocalEulerX, "localEulerAngles.x"},
      {E::LocalEulerY, "localEulerAngles.y"},
      {E::LocalEulerZ, "localEulerAngles.z"},
      {E::LocalScaleX, "localScale.x"},
      {E::LocalScaleY, "localScale.y"},
      {E::LocalScaleZ, "localScale.z"},
  }};
};

/// How a curve runs between keys that give no tangents.
enum class Interpolation {
  Linear,  ///< Straight lines from key to key.
  Smooth,  ///< Each key's slope points from its neighbour before to its neighbour after; flat at the ends.
  Step,    ///< Each key's value holds until the next key.
};

template <>
struct EnumNames<Interpolation> {
  static constexpr std::array<std::pair<Interpolation, std::string_view>, 3> values{
      {{Interpolation::Linear, "Linear"}, {Interpolation::Smooth, "Smooth"}, {Interpolation::Step, "Step"}}};
};

/// One key as content writes it: [time, value] or [time, value, inTangent, outTangent] (tangents in value per
/// second).
struct ClipKey {
  float time = 0;
  float value = 0;
  std::optional<float> inTangent;
  std::optional<float> outTangent;
};

template <>
struct FieldCodec<ClipKey> {
  static constexpr std::string_view expected = "[time, value] or [time, value, inTangent, outTangent]";
  static void Read(ClipKey& field, const Value& value, LoadContext& context);
  static Value Write(const ClipKey& field);
};

/// One animated channel: a transform channel, or a float field of a component, of the object at path below the
/// animated object ("" for the animated object itself).
struct ClipCurve {
  std::string path;
  std::optional<TransformChannel> transform;
  std::string component;  ///< The registered type name of the component, with field.
  std::string field;
  Interpolation interpolation = Interpolation::Linear;
  std::vector<ClipKey> keys;

  /// Made from the keys when the clip is loaded or built.
  AnimationCurve curve;

  static void Describe(Type<ClipCurve>& type);
};

/// Checks that a curve names exactly one channel and that a component field is a number.
template <>
struct FieldCodec<ClipCurve> {
  static constexpr std::string_view expected = "an object";
  static void Read(ClipCurve& field, const Value& value, LoadContext& context);
  static Value Write(const ClipCurve& field) { return WriteFields(StructType<ClipCurve>(), &field); }
};

/// At time seconds into the clip, action is called by name on every component of the animated object that has it.
struct ClipEvent {
  float time = 0;
  std::string action;

  static void Describe(Type<ClipEvent>& type);
};

class AnimationClip final : public Asset {
 public:
  static void Describe(Type<AnimationClip>& type);

  /// Seconds; 0 or less: the time of the last key or event.
  float length = 0;
  ClipWrap wrap = ClipWrap::Once;
  std::vector<ClipCurve> curves;
  std::vector<ClipEvent> events;  ///< In order of time once built.

  /// Makes the curves from their keys and works out the length; a clip made in code calls it after filling in.
  void Build();
  void OnLoaded() override { Build(); }

  float Length() const { return _length; }
  bool Loops() const { return wrap != ClipWrap::Once && _length > 0; }
  /// Time within the clip at time seconds of play, after wrapping.
  float LocalTime(double time) const;
  /// Whether a play that has run time seconds has passed the end of the clip's first pass.
  bool Ended(double time) const { return time >= _length; }

  /// Calls visit(event) for each event passed by a play going from time from to time to (seconds of play, not
  /// wrapped): each pass of a looping clip, and each leg of a ping-pong one, passes each event once. The event at
  /// from itself counts only when includeFrom, as on the first step of a play.
  template <typename F>
  void ForEachEventBetween(double from, double to, bool includeFrom, F&& visit) const;

 private:
  float _length = 0;
};

template <typename F>
void AnimationClip::ForEachEventBetween(double from, double to, bool includeFrom, F&& visit) const {
  if (events.empty() || to < from) return;
  auto passed = [&](double at) { return (at > from || (includeFrom && at == from)) && at <= to; };
  if (!Loops()) {
    for (const ClipEvent& event : events) {
      if (passed(event.time)) visit(event);
    }
    return;
  }
  const double span = _length;
  const auto first = static_cast<long long>(from / span);
  const auto last = static_cast<long long>(to / span);
  for (long long pass = first; pass <= last; ++pass) {
    const bool backwards = wrap == ClipWrap::PingPong && pass % 2 != 0;
    const std::size_t count = events.size();
    for (std::size_t i = 0; i < count; ++i) {
      const ClipEvent& event = events[backwards ? count - 1 - i : i];
      const double at = static_cast<double>(pass) * span + (backwards ? span - event.time : event.time);
      if (passed(at)) visit(event);
    }
  }
}

}  // namespace Engine
