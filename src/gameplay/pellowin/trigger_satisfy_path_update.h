#pragma once
/// TriggerSatisfyPathUpdate: fires PathUpdateSignal a moment after its trigger is satisfied; satisfactions within
/// that moment put the signal off again, so a burst fires once.
#include "arcade_idle/trigger/trigger_base.h"
#include "engine/scene/component.h"
#include "modules/injection/signal_bus.h"
#include "modules/reactive/subscription.h"

namespace Pellowin::Global {

class TriggerSatisfyPathUpdate final : public Engine::Component {
 public:
  static void Describe(Engine::Type<TriggerSatisfyPathUpdate>& type);

  Engine::Ref<ArcadeIdle::Trigger::TriggerBase> trigger;
  /// Seconds of game time.
  float delay = 0.5f;

 private:
  void OnEnable() override;
  void OnDisable() override;
  void Satisfied();

  Engine::Ref<Injection::SignalBus> _signalBus;
  Reactive::Subscription _delayDisposable;
};

}  // namespace Pellowin::Global
