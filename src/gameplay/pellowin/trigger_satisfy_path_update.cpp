/*
 * Restarts one timer on each satisfaction and fires the signal from the timer's callback, so only
 * the latest satisfaction counts.
 */
#include "gameplay/pellowin/trigger_satisfy_path_update.h"

#include "gameplay/pellowin/global_signals.h"
#include "modules/reactive/timers.h"

namespace Pellowin::Global {

void TriggerSatisfyPathUpdate::Describe(Engine::Type<TriggerSatisfyPathUpdate>& type) {
  type.Field("trigger", &TriggerSatisfyPathUpdate::trigger)
      .Field("delay", &TriggerSatisfyPathUpdate::delay)
      .Inject(&TriggerSatisfyPathUpdate::_signalBus);
}

void TriggerSatisfyPathUpdate::OnEnable() {
  trigger->onTriggerSatisfied.Add(this, &TriggerSatisfyPathUpdate::Satisfied);
}

void TriggerSatisfyPathUpdate::OnDisable() {
  // The trigger may already be gone when this component is disabled.
  if (trigger) trigger->onTriggerSatisfied.Remove(this, &TriggerSatisfyPathUpdate::Satisfied);
}

void TriggerSatisfyPathUpdate::Satisfied() {
  // Drops the pending timer first: satisfied at 0 and 0.3 seconds with a delay of 0.5, the signal
  // fires once, at 0.8.
  _delayDisposable.Dispose();
  _delayDisposable =
      Reactive::Timer(delay).Subscribe(*this, [this] { _signalBus->Fire<GlobalSignals::PathUpdateSignal>(); });
}

}  // namespace Pellowin::Global
