/*
 * Describes a controller's fields and turns the names in them into indices, so that Animators need
 * not search by name each frame. Build must run again after the lists change, since its results
 * are positions in them. A transition is resolved whole or left out, and the rest keep their
 * order, which decides which is taken first.
 */
#include "engine/animation/animator_controller.h"

#include "engine/core/log.h"

namespace Engine {

void AnimatorParameter::Describe(Type<AnimatorParameter>& type) {
  type.Field("name", &AnimatorParameter::name)
      .Field("type", &AnimatorParameter::type)
      .Field("initial", &AnimatorParameter::initial);
}

void AnimatorCondition::Describe(Type<AnimatorCondition>& type) {
  type.Field("parameter", &AnimatorCondition::parameter)
      .Field("test", &AnimatorCondition::test)
      .Field("threshold", &AnimatorCondition::threshold);
}

void AnimatorState::Describe(Type<AnimatorState>& type) {
  type.Field("name", &AnimatorState::name).Field("clip", &AnimatorState::clip).Field("speed", &AnimatorState::speed);
}

void AnimatorTransition::Describe(Type<AnimatorTransition>& type) {
  type.Field("from", &AnimatorTransition::from)
      .Field("to", &AnimatorTransition::to)
      .Field("conditions", &AnimatorTransition::conditions)
      .Field("exitTime", &AnimatorTransition::exitTime)
      .Field("duration", &AnimatorTransition::duration);
}

void AnimatorController::Describe(Type<AnimatorController>& type) {
  type.Field("parameters", &AnimatorController::parameters)
      .Field("states", &AnimatorController::states)
      .Field("initialState", &AnimatorController::initialState)
      .Field("transitions", &AnimatorController::transitions);
}

// Duplicate names are not rejected: the first match wins.
int AnimatorController::ParameterIndex(std::string_view name) const {
  for (std::size_t i = 0; i < parameters.size(); ++i) {
    if (parameters[i].name == name) return static_cast<int>(i);
  }
  return -1;
}

int AnimatorController::StateIndex(std::string_view name) const {
  for (std::size_t i = 0; i < states.size(); ++i) {
    if (states[i].name == name) return static_cast<int>(i);
  }
  return -1;
}

void AnimatorController::Build() {
  _resolved.clear();
  _initial = states.empty() ? -1 : 0;
  if (!initialState.empty()) {
    // A name that matches nothing leaves -1 rather than the first state, and an Animator then
    // plays nothing.
    _initial = StateIndex(initialState);
    if (_initial < 0) Log::Error("{}: initialState \"{}\" names no state", DebugName(), initialState);
  }
  for (std::size_t i = 0; i < transitions.size(); ++i) {
    const AnimatorTransition& given = transitions[i];
    ResolvedTransition transition{
        given.from.empty() ? -1 : StateIndex(given.from), StateIndex(given.to), {}, given.exitTime, given.duration};
    // An empty from is -1 as well, so the given text has to tell it from an unknown name, which
    // would otherwise act as any state.
    if ((!given.from.empty() && transition.from < 0) || transition.to < 0) {
      Log::Error("{}: transition {} from \"{}\" to \"{}\" names no state", DebugName(), i, given.from, given.to);
      continue;
    }
    bool valid = true;
    for (const AnimatorCondition& condition : given.conditions) {
      const int parameter = ParameterIndex(condition.parameter);
      if (parameter < 0) {
        Log::Error("{}: transition {} tests \"{}\", which is no parameter", DebugName(), i, condition.parameter);
        valid = false;
        // Goes on to the next condition so that each unknown parameter gets logged before the
        // transition is dropped.
        continue;
      }
      transition.conditions.push_back(ResolvedCondition{parameter, condition.test, condition.threshold});
    }
    if (!valid) continue;
    // With nothing to wait for, the transition would be taken at the first test; 1 makes a 2
    // second clip play for its 2 seconds first.
    if (transition.conditions.empty() && !transition.exitTime) transition.exitTime = 1;
    _resolved.push_back(std::move(transition));
  }
}

}  // namespace Engine
