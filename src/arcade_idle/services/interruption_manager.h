#pragma once
/// InterruptionManager: the scene's flag for whether the player may be interrupted now, readable as a stream.
#include "engine/scene/component.h"
#include "modules/reactive/observable.h"
#include "modules/reactive/reactive_property.h"

namespace ArcadeIdle::Global {

class InterruptionManager final : public Engine::Component {
 public:
  static void Describe(Engine::Type<InterruptionManager>&) {}

  void SetInterruption(bool status) { _canInterrupt.SetValue(status); }
  bool CanInterrupt() const { return _canInterrupt.Value(); }
  /// The current value on subscription, then each change.
  Reactive::Observable<bool> OnInterruptionChange() const { return _canInterrupt.AsObservable(); }

 private:
  Reactive::ReactiveProperty<bool> _canInterrupt{true};
};

}  // namespace ArcadeIdle::Global
