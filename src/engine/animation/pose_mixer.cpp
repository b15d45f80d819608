/*
 * Blends clip curves into transform channels and numeric component fields. Bind turns a clip's
 * curves into channel indices, with one channel shared by the clips that drive the same value;
 * AddClip evaluates the curves and adds them up by weight; Apply writes the results and clears the
 * sums for the next round. Channels and targets are only appended here, so indices keep their
 * meaning, but a binding fits only the mixer that made it.
 */
#include "engine/animation/pose_mixer.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/scene/component.h"

namespace Engine {

namespace {

/// Number fields are written through their description, which reads from content; this context refuses anything
/// but a plain value.
class PlainValue final : public LoadContext {
 public:
  [[noreturn]] void Fail(std::string_view expected) const override {
    throw std::invalid_argument("an animated field must be " + std::string(expected));
  }
  void Reference(const Value&, ReferenceRequest) override { Fail("a number"); }
  TypeRegistry& Types() override { Fail("a number"); }
};

enum class Group { Position, Euler, Scale };

// Relies on TransformChannel listing position, Euler and scale in threes, x to z: LocalEulerY is
// 4, hence group Euler and axis 1.
Group GroupOf(TransformChannel channel) {
  const int index = static_cast<int>(channel);
  return index < 3 ? Group::Position : index < 6 ? Group::Euler : Group::Scale;
}

int AxisOf(TransformChannel channel) { return static_cast<int>(channel) % 3; }

float ReadTransform(const Transform& transform, TransformChannel channel, const Vector3& restEuler) {
  const int axis = AxisOf(channel);
  switch (GroupOf(channel)) {
    case Group::Position: return transform.LocalPosition()[axis];
    // Taken from the angles stored when the object was first met, so all three axes come from one
    // reading.
    case Group::Euler: return restEuler[axis];
    case Group::Scale: return transform.LocalScale()[axis];
  }
  return 0;
}

}  // namespace

int PoseMixer::TargetOf(SceneObject& object) {
  for (std::size_t i = 0; i < _targets.size(); ++i) {
    if (_targets[i].object.Get() == &object) return static_cast<int>(i);
  }
  Target target;
  target.object = Ref<SceneObject>(object);
  target.restEuler = object.GetTransform().LocalEulerAngles();
  _targets.push_back(target);
  return static_cast<int>(_targets.size() - 1);
}

int PoseMixer::ChannelOf(SceneObject& object, const ClipCurve& curve) {
  Channel channel;
  if (curve.transform) {
    channel.target = TargetOf(object);
    channel.transform = *curve.transform;
    // Reusing a known channel lets two clips blend on it and keeps the rest value read first, not
    // one animated since.
    for (std::size_t i = 0; i < _channels.size(); ++i) {
      if (_channels[i].target == channel.target && _channels[i].transform == channel.transform) {
        return static_cast<int>(i);
      }
    }
    const Target& target = _targets[static_cast<std::size_t>(channel.target)];
    channel.rest = ReadTransform(object.GetTransform(), channel.transform, target.restEuler);
  } else {
    Component* found = nullptr;
    for (const auto& component : object.Components()) {
      if (component->GetType().Name() == curve.component) {
        found = component.get();
        break;
      }
    }
    const FieldInfo* field = found != nullptr ? found->GetType().FindField(curve.field) : nullptr;
    if (field == nullptr) return -1;
    for (std::size_t i = 0; i < _channels.size(); ++i) {
      if (_channels[i].component.Get() == found && _channels[i].field == field) return static_cast<int>(i);
    }
    channel.component = Ref<Component>(found);
    channel.field = field;
    // dynamic_cast to a void pointer gives the start of the complete object, which may differ from
    // the address of its Component part. The field's present value becomes its rest.
    const Value rest = field->write(dynamic_cast<const void*>(found));
    if (!rest.IsNumber()) return -1;
    channel.rest = static_cast<float>(rest.AsNumber());
  }
  _channels.push_back(std::move(channel));
  return static_cast<int>(_channels.size() - 1);
}

ClipBinding PoseMixer::Bind(SceneObject& root, const AnimationClip& clip) {
  ClipBinding binding;
  binding.channels.reserve(clip.curves.size());
  for (const ClipCurve& curve : clip.curves) {
    SceneObject* object = root.Find(curve.path);
    const int channel = object != nullptr ? ChannelOf(*object, curve) : -1;
    if (channel < 0) {
      Log::Error("{}: clip {} animates {}{}{}, which is not there", root.DebugName(), clip.Path(),
                 curve.path.empty() ? std::string("the object itself") : "\"" + curve.path + "\"",
                 curve.transform ? "" : " component " + curve.component + " field ",
                 curve.transform ? "" : curve.field);
    }
    // Pushed even when -1, to keep the channels in step with clip.curves; Add skips it.
    binding.channels.push_back(channel);
  }
  return binding;
}

void PoseMixer::Add(int channel, float value, float weight) {
  if (channel < 0 || !(weight > 0)) return;
  Channel& entry = _channels[static_cast<std::size_t>(channel)];
  // A weight of 0 marks the first addition since the last Apply, so a channel is listed once
  // however many clips drive it.
  if (entry.weight == 0) _touched.push_back(channel);
  entry.sum += static_cast<double>(value) * weight;
  entry.weight += weight;
}

void PoseMixer::AddClip(const AnimationClip& clip, const ClipBinding& binding, float localTime, float weight) {
  const std::size_t count = std::min(clip.curves.size(), binding.channels.size());
  for (std::size_t i = 0; i < count; ++i) Add(binding.channels[i], clip.curves[i].curve.Evaluate(localTime), weight);
}

void PoseMixer::Write(Channel& channel, float value) {
  if (channel.field != nullptr) {
    Component* component = channel.component.Get();
    if (component == nullptr) return;
    PlainValue context;
    channel.field->read(dynamic_cast<void*>(component), Value(value), context);
    return;
  }
  Target& target = _targets[static_cast<std::size_t>(channel.target)];
  SceneObject* object = target.object.Get();
  if (object == nullptr) return;
  Transform& transform = object->GetTransform();
  const int axis = AxisOf(channel.transform);
  switch (GroupOf(channel.transform)) {
    case Group::Position: {
      Vector3 position = transform.LocalPosition();
      position[axis] = value;
      transform.SetLocalPosition(position);
      break;
    }
    case Group::Euler:
      // Angles are gathered per object and set together at the end of Apply, because reading them
      // back between single-axis writes could give different angles for the same rotation. Axes
      // that no curve drives stay at rest.
      if (!target.eulerDirty) target.euler = target.restEuler;
      target.euler[axis] = value;
      target.eulerDirty = true;
      break;
    case Group::Scale: {
      Vector3 scale = transform.LocalScale();
      scale[axis] = value;
      transform.SetLocalScale(scale);
      break;
    }
  }
}

void PoseMixer::Apply() {
  // Channels given no weight since the last Apply keep their last written value; they do not
  // return to rest.
  for (int index : _touched) {
    Channel& channel = _channels[static_cast<std::size_t>(index)];
    const float weight = channel.weight;
    // Weights that reach 1 give the weighted mean: 10 and 20 at weight 1 each make 15. Below 1 the
    // rest fills the gap: 10 at weight 0.25 over a rest of 2 makes 2.5 + 2 * 0.75 = 4.
    const auto mean = static_cast<float>(channel.sum / weight);
    float value = mean;
    if (weight < 1) {
      float rest = channel.rest;
      // Angles read back lie in [0, 360); a clip's may lie anywhere, so the rest is taken on the clip's side.
      if (channel.field == nullptr && GroupOf(channel.transform) == Group::Euler) {
        // A mean of -10 with a rest of 350 moves the rest to -10, so the blend does not swing
        // through a full turn.
        rest = mean + Math::DeltaAngle(mean, rest);
      }
      value = static_cast<float>(channel.sum) + rest * (1 - weight);
    }
    // Cleared before Write, so that a write that throws leaves no weight behind for the next
    // frame.
    channel.sum = 0;
    channel.weight = 0;
    try {
      Write(channel, value);
    } catch (const std::exception& error) {
      Log::Exception("{}: {}", channel.component ? channel.component->DebugName() : std::string("animation"),
                     error.what());
    }
  }
  _touched.clear();
  for (Target& target : _targets) {
    if (!target.eulerDirty) continue;
    target.eulerDirty = false;
    if (SceneObject* object = target.object.Get()) object->GetTransform().SetLocalEulerAngles(target.euler);
  }
}

}  // namespace Engine
