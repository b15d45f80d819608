#pragma once
/// Animator: runs an AnimatorController's state machine on its object: parameters set by code, transitions taken
/// on them with a cross-fade, and the clips' poses and events applied in the Animation stage.
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/animator_controller.h"
#include "engine/animation/pose_mixer.h"
#include "engine/scene/component.h"

namespace Engine {

class Animator final : public Component {
 public:
  static void Describe(Type<Animator>& type);

  Ref<AnimatorController> controller;
  float speed = 1;

  /// An unknown name, or one of another type, is logged as an error and changes nothing.
  void SetBool(std::string_view name, bool value);
  bool GetBool(std::string_view name) const;
  void SetFloat(std::string_view name, float value);
  void SetTrigger(std::string_view name);

  /// "" before the first frame or without a controller.
  std::string_view CurrentState() const;
  bool IsInTransition() const { return _next >= 0; }

 private:
  void OnEnable() override;
  void OnDisable() override;
  void Tick(float seconds);
  bool Prepare();
  int Parameter(std::string_view name, ParameterType type, bool setting) const;
  bool Holds(const AnimatorController::ResolvedTransition& transition) const;
  void Begin(int state, float seconds);
  const AnimationClip* ClipOf(int state) const;
  const ClipBinding& BindingOf(int state);
  void Advance(int state, double& time, double step, bool first, std::vector<std::string>& events);

  const AnimatorController* _prepared = nullptr;
  std::vector<float> _values;
  std::vector<std::optional<ClipBinding>> _bindings;
  PoseMixer _mixer;
  int _current = -1;
  double _time = 0;
  bool _currentFresh = true;  ///< The current state has not stepped yet: an event at its start still fires.
  int _next = -1;
  double _nextTime = 0;
  bool _nextFresh = true;
  float _fade = 0;
  float _fadeDuration = 0;
};

}  // namespace Engine
