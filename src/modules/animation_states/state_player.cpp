/*
 * Keeps a list of states and mixes those with weight into one pose per tick. Play finds or makes a
 * state and hands it to Enter, which makes it current and sets the fade pace of the whole list.
 * Tick then moves weights and times, collects callbacks, applies the pose and calls the callbacks
 * last. A state stays in the list once made, so later plays reuse it and its bindings.
 */
#include "modules/animation_states/state_player.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <stdexcept>

#include "engine/animation/animation_system.h"
#include "engine/core/log.h"
#include "engine/scene/application.h"

namespace AnimationStates {

void StatePlayer::Describe(Engine::Type<StatePlayer>& type) { type.Field("speed", &StatePlayer::speed); }

void StatePlayer::OnEnable() {
  App().Service<Engine::AnimationSystem>().Add(*this, [this](float seconds) { Tick(seconds); });
}

void StatePlayer::OnDisable() { App().Service<Engine::AnimationSystem>().Remove(*this); }

// Clips are matched by address, so two separate clip objects with the same content get a state
// each.
ClipState* StatePlayer::Find(const Engine::AnimationClip& clip) const {
  for (const auto& state : _states) {
    auto* clipState = dynamic_cast<ClipState*>(state.get());
    if (clipState != nullptr && &clipState->Clip() == &clip) return clipState;
  }
  return nullptr;
}

ClipState& StatePlayer::Play(const ClipTransition& transition) {
  const Engine::AnimationClip* clip = transition.clip.Get();
  if (clip == nullptr) throw std::invalid_argument("a clip transition without a clip was played");
  return Play(*clip, transition.fadeDuration, transition.speed);
}

ClipState& StatePlayer::Play(const Engine::AnimationClip& clip, float fadeDuration, float clipSpeed) {
  ClipState* state = Find(clip);
  if (state == nullptr) {
    auto made = std::make_unique<ClipState>(clip, _mixer.Bind(GetSceneObject(), clip));
    state = made.get();
    _states.push_back(std::move(made));
  }
  Enter(*state, fadeDuration, clipSpeed);
  return *state;
}

BlendState& StatePlayer::Play(const BlendTransition& transition) {
  BlendState* state = nullptr;
  for (const auto& existing : _states) {
    auto* blend = dynamic_cast<BlendState*>(existing.get());
    if (blend != nullptr && blend->Plays(transition.children)) state = blend;
  }
  if (state == nullptr) {
    std::vector<BlendChild> children = transition.children;
    // BlendState looks for the parameter between neighbours, so it needs increasing thresholds;
    // the bindings are made after the sort to keep the same order.
    std::ranges::stable_sort(children, {}, &BlendChild::threshold);
    std::vector<Engine::ClipBinding> bindings;
    for (const BlendChild& child : children) {
      if (child.clip == nullptr)
        throw std::invalid_argument("a blend transition with a child without a clip was played");
      bindings.push_back(_mixer.Bind(GetSceneObject(), *child.clip));
    }
    auto made = std::make_unique<BlendState>(std::move(children), std::move(bindings), transition.parameter);
    state = made.get();
    _states.push_back(std::move(made));
  }
  Enter(*state, transition.fadeDuration, transition.speed);
  return *state;
}

void StatePlayer::Enter(State& state, float fadeDuration, float stateSpeed) {
  // Without the rewind, a finished clip played again would stay at its end and, with its passes
  // already at 1, would not report another end.
  if (state.Holds() && state.NormalizedTime() >= 1) {
    state.Rewind();
    state._fresh = true;
  }
  state.ClearCallbacks();
  state.speed = stateSpeed;
  // A fade of 0.25 seconds gives a pace of 4, so a tick of 0.025 seconds moves each weight by 0.1.
  const float pace = fadeDuration > 0 ? 1 / fadeDuration : std::numeric_limits<float>::infinity();
  for (const auto& each : _states) {
    each->_current = each.get() == &state;
    each->_fadeSpeed = pace;
    if (!(fadeDuration > 0)) each->_weight = each->_current ? 1.0f : 0.0f;
  }
}

State* StatePlayer::Current() const {
  for (const auto& state : _states) {
    if (state->_current) return state.get();
  }
  return nullptr;
}

bool StatePlayer::IsPlaying(const ClipTransition& transition) const {
  const Engine::AnimationClip* clip = transition.clip.Get();
  const ClipState* state = clip != nullptr ? Find(*clip) : nullptr;
  return state != nullptr && state->IsCurrent();
}

// With no weight the states are not sampled, and the next Tick rewinds those still stopped and
// clears their callbacks.
void StatePlayer::Stop() {
  for (const auto& state : _states) {
    state->_current = false;
    state->_weight = 0;
  }
}

void StatePlayer::Tick(float seconds) {
  const double step = static_cast<double>(seconds) * speed;
  _firings.clear();
  for (const auto& owned : _states) {
    State& state = *owned;
    const float change = state._fadeSpeed * seconds;
    // After a play without a fade the pace is infinite, and a tick of 0 seconds makes change NaN.
    // As the constant is the first argument, std::min then gives 1 and std::max gives 0, which are
    // the weights wanted.
    state._weight = state._current ? std::min(1.0f, state._weight + change) : std::max(0.0f, state._weight - change);
    if (!state._current && !(state._weight > 0)) {
      // Faded out: the next play starts from the start, with callbacks of its own.
      state.Rewind();
      state._fresh = true;
      state.ClearCallbacks();
      continue;
    }
    const double before = state.NormalizedTime();
    _events.clear();
    state.Advance(step * state.speed, state._fresh, _events);
    state._fresh = false;
    // A state that is fading out still moves on and is sampled, but its events and ends are not
    // reported.
    if (!state._current) continue;
    for (const std::string& event : _events) {
      Firing firing{event, {}};
      for (const State::Callback& callback : state._callbacks) {
        if (callback.name == event) firing.callbacks.push_back(callback);
      }
      _firings.push_back(std::move(firing));
    }
    const double after = state.NormalizedTime();
    // A holding state ends only on crossing 1, while a looping one ends at every whole pass: 1.9
    // to 2.1 counts for the loop alone.
    const bool ended = state.Holds() ? before < 1 && after >= 1 : std::floor(after) > std::floor(before);
    if (ended) {
      Firing firing;
      auto& callbacks = state._callbacks;
      for (auto it = callbacks.begin(); it != callbacks.end();) {
        // End callbacks are moved out and erased, so they run once per play; event callbacks were
        // copied above and stay for the next pass.
        if (it->name.empty()) {
          firing.callbacks.push_back(std::move(*it));
          it = callbacks.erase(it);
        } else {
          ++it;
        }
      }
      if (!firing.callbacks.empty()) _firings.push_back(std::move(firing));
    }
  }
  for (const auto& state : _states) {
    if (state->_weight > 0) state->Sample(_mixer, state->_weight);
  }
  // The pose is applied before the callbacks run, so a play started by one of them first shows in
  // the next tick.
  _mixer.Apply();

  // Callbacks may play other states, which clears callbacks and may add states: they run from a list of their own.
  std::vector<Firing> firings = std::move(_firings);
  _firings.clear();
  for (Firing& firing : firings) Fire(firing);
  // Hands the buffer back so that the next tick can reuse its storage; Tick clears it before
  // filling it.
  if (_firings.empty()) _firings = std::move(firings);
}

void StatePlayer::Fire(Firing& firing) {
  int heard = 0;
  for (State::Callback& callback : firing.callbacks) {
    // Checked just before the call, since an earlier callback in the same tick may have destroyed
    // the owner.
    if (callback.owned && !callback.owner) continue;
    // Counted before the call, so a callback that throws still counts as having heard the event.
    ++heard;
    try {
      callback.action();
    } catch (const std::exception& error) {
      Engine::Log::Exception("{}: {}", callback.owned ? callback.owner->DebugName() : DebugName(), error.what());
    }
  }
  // An end has no name to pass to components, so only clip events go further and can be logged as
  // unheard.
  if (firing.event.empty()) return;
  heard += Engine::CallOnComponents(GetSceneObject(), firing.event);
  if (heard == 0) {
    Engine::Log::Error(
        "{}: nothing hears the clip event \"{}\": no callback, and no component of the object has that "
        "action",
        DebugName(), firing.event);
  }
}

}  // namespace AnimationStates
