/*
 * Loads animation clips and prepares them for playback. The codecs read keys and curves and refuse
 * malformed ones, naming what was expected. Build then turns each curve's keys into an evaluable
 * curve, sorts the events and settles the clip's length. LocalTime maps a running time into that
 * length, so it depends on Build having run since the last change.
 */
#include "engine/animation/animation_clip.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace Engine {

void FieldCodec<ClipKey>::Read(ClipKey& field, const Value& value, LoadContext& context) {
  // A key is a time and a value, optionally followed by an in and an out tangent; three numbers
  // are refused.
  if (!value.IsArray() || (value.Size() != 2 && value.Size() != 4)) context.Fail(expected);
  const ValueArray& items = value.AsArray();
  for (const Value& item : items) {
    if (!item.IsNumber()) context.Fail(expected);
  }
  field.time = static_cast<float>(items[0].AsNumber());
  field.value = static_cast<float>(items[1].AsNumber());
  // Cleared so that a reused key keeps no old tangents; without its own, a key gets them from the
  // curve's interpolation.
  field.inTangent.reset();
  field.outTangent.reset();
  if (items.size() == 4) {
    field.inTangent = static_cast<float>(items[2].AsNumber());
    field.outTangent = static_cast<float>(items[3].AsNumber());
  }
}

Value FieldCodec<ClipKey>::Write(const ClipKey& field) {
  Value array = Value::Array();
  array.Push(field.time);
  array.Push(field.value);
  // A lone tangent is not written, since Read takes both or neither.
  if (field.inTangent && field.outTangent) {
    array.Push(*field.inTangent);
    array.Push(*field.outTangent);
  }
  return array;
}

void ClipCurve::Describe(Type<ClipCurve>& type) {
  type.Field("path", &ClipCurve::path)
      .Field("transform", &ClipCurve::transform)
      .Field("component", &ClipCurve::component)
      .Field("field", &ClipCurve::field)
      .Field("interpolation", &ClipCurve::interpolation)
      .Field("keys", &ClipCurve::keys);
}

void FieldCodec<ClipCurve>::Read(ClipCurve& field, const Value& value, LoadContext& context) {
  if (!value.IsObject()) context.Fail(expected);
  ReadFields(StructType<ClipCurve>(), &field, value, context);
  const bool onComponent = !field.component.empty() || !field.field.empty();
  // Fails when neither target is given and when both are. With only one of component and field
  // filled in, the lookups below refuse the empty name.
  if (field.transform.has_value() == onComponent) {
    context.Fail("a curve with either \"transform\" or both \"component\" and \"field\"");
  }
  if (onComponent) {
    const TypeInfo* type = context.Types().Find(field.component);
    if (type == nullptr || type->Kind() != TypeKind::Component) {
      context.Fail("in \"component\" the name of a registered component type, not \"" + field.component + "\"");
    }
    const FieldInfo* member = type->FindField(field.field);
    // The codec's expected text serves as the mark of a float field.
    if (member == nullptr || member->expected != FieldCodec<float>::expected) {
      context.Fail("in \"field\" a number field of " + field.component + ", not \"" + field.field + "\"");
    }
  }
  if (field.keys.empty()) context.Fail("a curve with at least one key");
  for (std::size_t i = 0; i < field.keys.size(); ++i) {
    // Equal times fail too: keys at 0, 0.5 and 0.5 are refused at the third.
    if (field.keys[i].time < 0 || (i > 0 && !(field.keys[i].time > field.keys[i - 1].time))) {
      context.Fail("keys in increasing time from 0");
    }
  }
}

void ClipEvent::Describe(Type<ClipEvent>& type) {
  type.Field("time", &ClipEvent::time).Field("action", &ClipEvent::action);
}

void AnimationClip::Describe(Type<AnimationClip>& type) {
  type.Field("length", &AnimationClip::length)
      .Field("wrap", &AnimationClip::wrap)
      .Field("curves", &AnimationClip::curves)
      .Field("events", &AnimationClip::events);
}

namespace {

// The two times must differ; MakeCurve removes duplicates before it calls this.
float Slope(const ClipKey& a, const ClipKey& b) { return (b.value - a.value) / (b.time - a.time); }

AnimationCurve MakeCurve(std::vector<ClipKey> keys, Interpolation interpolation) {
  // The stable sort keeps keys of equal time in their given order, so the first of them survives
  // the removal below.
  std::stable_sort(keys.begin(), keys.end(), [](const ClipKey& a, const ClipKey& b) { return a.time < b.time; });
  keys.erase(std::unique(keys.begin(), keys.end(), [](const ClipKey& a, const ClipKey& b) { return a.time == b.time; }),
             keys.end());
  std::vector<Keyframe> frames;
  frames.reserve(keys.size());
  const std::size_t count = keys.size();
  for (std::size_t i = 0; i < count; ++i) {
    const ClipKey& key = keys[i];
    float in = 0;
    float out = 0;
    switch (interpolation) {
      case Interpolation::Linear:
        if (i > 0) in = Slope(keys[i - 1], key);
        if (i + 1 < count) out = Slope(key, keys[i + 1]);
        break;
      case Interpolation::Smooth:
        // An inner key takes the slope between its neighbours: with values 0, 4 and 6 at times 0,
        // 1 and 2, the middle key gets (6 - 0) / 2 = 3 on both sides. The end keys stay flat.
        if (i > 0 && i + 1 < count) in = out = Slope(keys[i - 1], keys[i + 1]);
        break;
      case Interpolation::Step: out = std::numeric_limits<float>::infinity(); break;
    }
    // A key's own tangent wins over the computed one, for each side separately and in every
    // interpolation.
    frames.push_back(Keyframe{key.time, key.value, key.inTangent.value_or(in), key.outTangent.value_or(out)});
  }
  return AnimationCurve(std::move(frames));
}

}  // namespace

void AnimationClip::Build() {
  std::stable_sort(events.begin(), events.end(),
                   [](const ClipEvent& a, const ClipEvent& b) { return a.time < b.time; });
  float last = 0;
  for (ClipCurve& curve : curves) {
    // MakeCurve works on a copy, so the keys stay as loaded and Build can run again.
    curve.curve = MakeCurve(curve.keys, curve.interpolation);
    if (!curve.curve.Keys().empty()) last = std::max(last, curve.curve.Keys().back().time);
  }
  for (const ClipEvent& event : events) last = std::max(last, event.time);
  // A positive length wins even when keys or events lie beyond it. With length 0, a last key at 2
  // and an event at 2.5 give 2.5.
  _length = length > 0 ? length : last;
}

float AnimationClip::LocalTime(double time) const {
  // Without a length there is nothing to divide by below.
  if (!(_length > 0)) return 0;
  const double span = _length;
  switch (wrap) {
    case ClipWrap::Once: break;
    case ClipWrap::Loop: {
      // Floor also brings negative times into range: with a span of 2, time 5 gives 1 and -0.5
      // gives 1.5. Time 2 is already the start again.
      const double wrapped = time - std::floor(time / span) * span;
      return static_cast<float>(wrapped);
    }
    case ClipWrap::PingPong: {
      // One period runs there and back. With a span of 2, time 3 lies on the way back and gives 4
      // - 3 = 1; time 5 wraps to 1 on the way out.
      const double wrapped = time - std::floor(time / (2 * span)) * 2 * span;
      return static_cast<float>(wrapped <= span ? wrapped : 2 * span - wrapped);
    }
  }
  return static_cast<float>(std::clamp(time, 0.0, span));
}

}  // namespace Engine
