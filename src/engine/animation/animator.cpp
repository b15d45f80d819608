/*
 * Steps a controller's state machine once per Animation stage and poses the object from it.
 * Prepare fits the runtime state to the controller now set; the setters store parameter values,
 * which Tick tests against the resolved transitions before it advances the current state and,
 * during a cross-fade, the next one. The clips are then blended through the mixer, and the events
 * passed are called last, with the pose already in place.
 */
#include "engine/animation/animator.h"

#include <algorithm>

#include "engine/animation/animation_system.h"
#include "engine/core/log.h"
#include "engine/scene/application.h"

namespace Engine {

void Animator::Describe(Type<Animator>& type) {
  type.Field("controller", &Animator::controller).Field("speed", &Animator::speed);
}

void Animator::OnEnable() {
  App().Service<AnimationSystem>().Add(*this, [this](float seconds) { Tick(seconds); });
}

void Animator::OnDisable() { App().Service<AnimationSystem>().Remove(*this); }

// Starts afresh when the controller pointer differs from the one last seen. The setters call it
// too, so values set before the first Tick are kept. A controller without states still gives true
// but leaves _current at -1, which is why Tick checks both.
bool Animator::Prepare() {
  const AnimatorController* given = controller.Get();
  if (given == _prepared) return given != nullptr;
  _prepared = given;
  _values.clear();
  _bindings.clear();
  _mixer = PoseMixer();
  _current = -1;
  _next = -1;
  if (given == nullptr) return false;
  for (const AnimatorParameter& parameter : given->parameters) _values.push_back(parameter.initial);
  _bindings.resize(given->states.size());
  _current = given->InitialStateIndex();
  _time = 0;
  _currentFresh = true;
  return true;
}

// Setting demands the exact type, while reading only tells floats from the two-valued types:
// GetBool accepts a trigger, but SetBool on one is an error and gives -1.
int Animator::Parameter(std::string_view name, ParameterType type, bool setting) const {
  const AnimatorController* given = controller.Get();
  const int index = given != nullptr ? given->ParameterIndex(name) : -1;
  if (index < 0) {
    Log::Error("{}: there is no parameter \"{}\"", DebugName(), name);
    return -1;
  }
  const ParameterType actual = given->parameters[static_cast<std::size_t>(index)].type;
  const bool boolean = type != ParameterType::Float;
  const bool matches = setting ? actual == type : (actual != ParameterType::Float) == boolean;
  if (!matches) {
    Log::Error("{}: parameter \"{}\" is not a {}", DebugName(), name,
               EnumNames<ParameterType>::values[static_cast<std::size_t>(type)].second);
    return -1;
  }
  return index;
}

void Animator::SetBool(std::string_view name, bool value) {
  if (!Prepare()) return;
  const int index = Parameter(name, ParameterType::Bool, true);
  if (index >= 0) _values[static_cast<std::size_t>(index)] = value ? 1.0f : 0.0f;
}

bool Animator::GetBool(std::string_view name) const {
  const int index = Parameter(name, ParameterType::Bool, false);
  // A const method cannot call Prepare, so _values may still be empty here; the range check then
  // gives false.
  return index >= 0 && static_cast<std::size_t>(index) < _values.size() &&
         _values[static_cast<std::size_t>(index)] != 0;
}

void Animator::SetFloat(std::string_view name, float value) {
  if (!Prepare()) return;
  const int index = Parameter(name, ParameterType::Float, true);
  if (index >= 0) _values[static_cast<std::size_t>(index)] = value;
}

void Animator::SetTrigger(std::string_view name) {
  if (!Prepare()) return;
  const int index = Parameter(name, ParameterType::Trigger, true);
  if (index >= 0) _values[static_cast<std::size_t>(index)] = 1;
}

std::string_view Animator::CurrentState() const {
  if (_prepared == nullptr || _prepared != controller.Get() || _current < 0) return {};
  return _prepared->states[static_cast<std::size_t>(_current)].name;
}

const AnimationClip* Animator::ClipOf(int state) const {
  if (_prepared == nullptr || state < 0) return nullptr;
  return _prepared->states[static_cast<std::size_t>(state)].clip.Get();
}

// Binds a state's clip on first use and keeps the result. The state must have a clip, which Tick
// checks beforehand.
const ClipBinding& Animator::BindingOf(int state) {
  auto& binding = _bindings[static_cast<std::size_t>(state)];
  if (!binding) binding = _mixer.Bind(GetSceneObject(), *ClipOf(state));
  return *binding;
}

// A duration of 0 or less switches at once, which also keeps _fadeDuration above 0 for the
// division in Tick. Otherwise the current state plays on while the next fades in.
void Animator::Begin(int state, float seconds) {
  if (seconds <= 0) {
    _current = state;
    _time = 0;
    _currentFresh = true;
    _next = -1;
    return;
  }
  _next = state;
  _nextTime = 0;
  _nextFresh = true;
  _fade = 0;
  _fadeDuration = seconds;
}

bool Animator::Holds(const AnimatorController::ResolvedTransition& transition) const {
  // A transition from any state (-1) is passed over while its target is current; otherwise it
  // would restart that state for as long as its conditions hold.
  if (transition.from < 0 ? transition.to == _current : transition.from != _current) return false;
  for (const auto& condition : transition.conditions) {
    const float value = _values[static_cast<std::size_t>(condition.parameter)];
    switch (condition.test) {
      case ConditionTest::If:
        if (value == 0) return false;
        break;
      case ConditionTest::IfNot:
        if (value != 0) return false;
        break;
      case ConditionTest::Greater:
        if (!(value > condition.threshold)) return false;
        break;
      case ConditionTest::Less:
        if (!(value < condition.threshold)) return false;
        break;
    }
  }
  if (transition.exitTime) {
    const AnimationClip* clip = ClipOf(_current);
    // Play time is not wrapped, so exit times above 1 count passes: with a 2 second clip, 1.5 is
    // reached at 3 seconds. A clip that is absent or has length 0 holds nothing back.
    if (clip != nullptr && clip->Length() > 0 && _time / clip->Length() < *transition.exitTime) return false;
  }
  return true;
}

void Animator::Advance(int state, double& time, double step, bool first, std::vector<std::string>& events) {
  const double stateStep = step * _prepared->states[static_cast<std::size_t>(state)].speed;
  if (const AnimationClip* clip = ClipOf(state)) {
    clip->ForEachEventBetween(time, time + stateStep, first,
                              [&](const ClipEvent& event) { events.push_back(event.action); });
  }
  time += stateStep;
}

void Animator::Tick(float seconds) {
  if (!Prepare() || _current < 0) return;
  const double step = static_cast<double>(seconds) * speed;
  // Transitions are tested on the time reached so far, so that one taken now already fades for this frame.
  if (_next < 0) {
    // Reached only when no fade is running, so a fade is never interrupted by another transition.
    for (const auto& transition : _prepared->Resolved()) {
      if (!Holds(transition)) continue;
      // Only the triggers that the taken transition tests are cleared; others stay set for a later
      // one.
      for (const auto& condition : transition.conditions) {
        if (_prepared->parameters[static_cast<std::size_t>(condition.parameter)].type == ParameterType::Trigger) {
          _values[static_cast<std::size_t>(condition.parameter)] = 0;
        }
      }
      Begin(transition.to, transition.duration);
      break;
    }
  }
  std::vector<std::string> events;
  Advance(_current, _time, step, _currentFresh, events);
  _currentFresh = false;
  if (_next >= 0) {
    Advance(_next, _nextTime, step, _nextFresh, events);
    _nextFresh = false;
    // The fade follows the Animator's speed but not a state's: at speed 2, a 0.25 second fade
    // takes 0.125 seconds of frame time.
    _fade += static_cast<float>(step);
    if (_fade >= _fadeDuration) {
      _current = _next;
      _time = _nextTime;
      _next = -1;
    }
  }

  // At 0.1 seconds into a 0.25 second fade, the current clip weighs 0.6 and the next 0.4.
  const float incoming = _next >= 0 ? std::clamp(_fade / _fadeDuration, 0.0f, 1.0f) : 0.0f;
  if (const AnimationClip* clip = ClipOf(_current)) {
    _mixer.AddClip(*clip, BindingOf(_current), clip->LocalTime(_time), 1 - incoming);
  }
  if (_next >= 0) {
    if (const AnimationClip* clip = ClipOf(_next)) {
      _mixer.AddClip(*clip, BindingOf(_next), clip->LocalTime(_nextTime), incoming);
    }
  }
  _mixer.Apply();

  Ref<Animator> self(this);
  for (const std::string& action : events) {
    // An earlier action may have destroyed or disabled this Animator; the events left are then
    // dropped.
    if (!self || !self->IsActiveAndEnabled()) break;
    if (CallOnComponents(GetSceneObject(), action) == 0) {
      Log::Error("{}: no component of the object has the action \"{}\" that a clip's event calls", DebugName(), action);
    }
  }
}

}  // namespace Engine
