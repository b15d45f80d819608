/*
 * Reaches a slot of the TweenSystem by index and generation. Each operation looks the slot up anew
 * through Find, which answers null once the tween has ended or the slot has passed to another one,
 * so a stale handle changes nothing. Setters that shape the start refuse once started is set,
 * because Begin has by then read the start value and worked out the end. Add itself starts no
 * tween, so setters chained on its result come in time.
 */
#include "modules/tween/tween.h"

#include "modules/tween/tween_system.h"

namespace Tweening {

Tween::Tween(TweenSystem& system, std::uint32_t index, std::uint32_t generation)
    : _system(&system), _index(index), _generation(generation) {}

TweenSystem* Tween::System() const { return _system.Get(); }

Tween& Tween::SetEase(Ease ease) {
  if (TweenSystem* system = System()) {
    if (auto* slot = system->Find(_index, _generation)) slot->ease = ease;
  }
  return *this;
}

Tween& Tween::SetDelay(float seconds) {
  if (TweenSystem* system = System()) {
    if (auto* slot = system->Find(_index, _generation); slot != nullptr && !slot->started) {
      // Negative and NaN delays become 0.
      slot->delay = seconds > 0 ? seconds : 0;
    }
  }
  return *this;
}

Tween& Tween::SetLoops(int loops, LoopType type) {
  if (TweenSystem* system = System()) {
    if (auto* slot = system->Find(_index, _generation)) {
      // A positive count at or below the plays already finished ends the tween with the current
      // play, as Run tests loopsDone >= loops.
      slot->loops = loops < 0 ? -1 : (loops == 0 ? 1 : loops);
      slot->loopType = type;
      // EndPlay sets this only as a play ends, so it is worked out again here: a change to Yoyo
      // after one finished play turns the current play round at once.
      slot->backward = type == LoopType::Yoyo && slot->loopsDone % 2 == 1;
    }
  }
  return *this;
}

Tween& Tween::SetRelative(bool relative) {
  if (TweenSystem* system = System()) {
    if (auto* slot = system->Find(_index, _generation); slot != nullptr && !slot->started) slot->relative = relative;
  }
  return *this;
}

Tween& Tween::SetBlendable(bool blendable) {
  if (TweenSystem* system = System()) {
    // Value and Path are written without PlaceVector, so they keep no last value to blend from.
    if (auto* slot = system->Find(_index, _generation);
        slot != nullptr && !slot->started && slot->kind != Detail::Kind::Value && slot->kind != Detail::Kind::Path) {
      slot->blendable = blendable;
    }
  }
  return *this;
}

Tween& Tween::SetUnscaled(bool unscaled) {
  if (TweenSystem* system = System()) {
    if (auto* slot = system->Find(_index, _generation)) slot->unscaled = unscaled;
  }
  return *this;
}

Tween& Tween::SetOwner(const Engine::Object& owner) {
  if (TweenSystem* system = System()) {
    if (system->Find(_index, _generation) != nullptr) {
      // The record made by ExtrasOf also takes the tween off the short path in Advance and into
      // Step, where Alive checks the owner. Alive looks at it only when hasOwner is set.
      system->ExtrasOf(_index).owner = Engine::Ref<const Engine::Object>(&owner);
      system->_slots[_index].hasOwner = true;
    }
  }
  return *this;
}

// callback names the member of Extras to fill, so one lookup serves all four kinds of callback.
Tween& Tween::SetCallback(std::function<void()> Detail::Extras::*callback, std::function<void()> action) {
  if (TweenSystem* system = System(); system != nullptr && system->Find(_index, _generation) != nullptr) {
    system->ExtrasOf(_index).*callback = std::move(action);
  }
  return *this;
}

Tween& Tween::OnStart(std::function<void()> action) { return SetCallback(&Detail::Extras::onStart, std::move(action)); }

Tween& Tween::OnUpdate(std::function<void()> action) {
  return SetCallback(&Detail::Extras::onUpdate, std::move(action));
}

Tween& Tween::OnStepComplete(std::function<void()> action) {
  return SetCallback(&Detail::Extras::onStepComplete, std::move(action));
}

Tween& Tween::OnComplete(std::function<void()> action) {
  return SetCallback(&Detail::Extras::onComplete, std::move(action));
}

void Tween::Pause() {
  if (TweenSystem* system = System()) {
    // Step returns at once for a paused slot, so neither its delay nor its play moves on.
    if (auto* slot = system->Find(_index, _generation)) slot->paused = true;
  }
}

void Tween::Play() {
  if (TweenSystem* system = System()) {
    if (auto* slot = system->Find(_index, _generation)) slot->paused = false;
  }
}

void Tween::Kill(bool complete) {
  if (TweenSystem* system = System(); system != nullptr && system->Find(_index, _generation) != nullptr) {
    // Without complete, a call from one of the tween's own callbacks only marks the slot Dead; a
    // later pass releases it, once the callback has returned.
    system->KillSlot(_index, complete);
  }
}

bool Tween::IsActive() const {
  const TweenSystem* system = System();
  return system != nullptr && system->Find(_index, _generation) != nullptr;
}

bool Tween::IsPlaying() const {
  const TweenSystem* system = System();
  if (system == nullptr) return false;
  const auto* slot = system->Find(_index, _generation);
  // A tween still waiting out its delay counts as playing.
  return slot != nullptr && !slot->paused;
}

}  // namespace Tweening
