/*
 * Records callbacks for a state's ends and events in one list, where an empty name marks an end
 * callback; each method returns the state so that calls can be chained.
 */
#include "modules/animation_states/state.h"

namespace AnimationStates {

State& State::OnEnd(std::function<void()> action) {
  _callbacks.push_back(Callback{{}, false, {}, std::move(action)});
  return *this;
}

State& State::OnEnd(const Engine::Object& owner, std::function<void()> action) {
  // The true flag tells an owner that has since gone from one that was never given, as the Ref is
  // empty in both cases.
  _callbacks.push_back(
      Callback{Engine::Ref<Engine::Object>(const_cast<Engine::Object*>(&owner)), true, {}, std::move(action)});
  return *this;
}

State& State::OnEvent(std::string name, std::function<void()> action) {
  _callbacks.push_back(Callback{{}, false, std::move(name), std::move(action)});
  return *this;
}

State& State::OnEvent(const Engine::Object& owner, std::string name, std::function<void()> action) {
  _callbacks.push_back(Callback{Engine::Ref<Engine::Object>(const_cast<Engine::Object*>(&owner)), true, std::move(name),
                                std::move(action)});
  return *this;
}

}  // namespace AnimationStates
