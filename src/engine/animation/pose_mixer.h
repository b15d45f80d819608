#pragma once
/// PoseMixer: gathers the weighted values that the clips playing on one object tree give each channel in a frame,
/// and writes their blend to the transforms and component fields.
#include <vector>

#include "engine/animation/animation_clip.h"
#include "engine/core/ref.h"
#include "engine/scene/scene_object.h"

namespace Engine {

/// Where each curve of a clip lands below one animated object: a channel of a PoseMixer, or -1 when its object
/// or component is missing.
struct ClipBinding {
  std::vector<int> channels;
};

class PoseMixer {
 public:
  /// Finds each curve's target below root. The value a channel has now is its rest value: what fills the weight
  /// that playing clips leave over, as during a fade in from nothing. A missing target is logged once, here.
  ClipBinding Bind(SceneObject& root, const AnimationClip& clip);

  /// Adds the clip's pose at localTime (seconds within the clip) with weight.
  void AddClip(const AnimationClip& clip, const ClipBinding& binding, float localTime, float weight);
  void Add(int channel, float value, float weight);

  /// Writes every channel given some weight since the last Apply and starts the next frame's gathering. Channels
  /// given none keep whatever value they have. Targets destroyed meanwhile are skipped.
  void Apply();

 private:
  struct Target {
    Ref<SceneObject> object;
    Vector3 restEuler{0};  ///< Read once: Euler angles read back from a rotation need not be the ones written.
    Vector3 euler{0};
    bool eulerDirty = false;
  };
  /// A transform channel of one of _targets, or else a number field of a component.
  struct Channel {
    int target = -1;
    TransformChannel transform{};
    Ref<Component> component;
    const FieldInfo* field = nullptr;
    float rest = 0;
    double sum = 0;  ///< Of value times weight, this frame.
    float weight = 0;
  };

  int TargetOf(SceneObject& object);
  int ChannelOf(SceneObject& object, const ClipCurve& curve);
  void Write(Channel& channel, float value);

  std::vector<Target> _targets;
  std::vector<Channel> _channels;
  std::vector<int> _touched;  ///< Channels given weight since the last Apply, in order of first touch.
};

}  // namespace Engine
