/*
 * Turns button actions into haptic calls. A notification and an impact each repeat through their
 * own per-frame subscription, so either can run or stop without the other, while a selection plays
 * once.
 */
#include "framework/samples/test_haptic.h"

#include "engine/core/log.h"
#include "modules/reactive/timers.h"

namespace Vexmoor::Native::Samples {

namespace {
// Guards the casts from int to the haptic enums: 0, 1 and 2 pass, while -1 or 3 is logged and
// leaves a running repeat as it was.
bool Known(int type) { return type >= 0 && type <= 2; }
}  // namespace

void TestHaptic::HapticNotification(int type) {
  if (!Known(type)) {
    Engine::Log::Error("{}: no haptic notification of type {}", DebugName(), type);
    return;
  }
  _notificationRepeat.Dispose();
  const auto kind = static_cast<HapticNotificationType>(type);
  _notificationRepeat =
      Reactive::EveryUpdate().Subscribe(*this, [this, kind] { _hapticManager->HapticNotification(kind); });
}

void TestHaptic::HapticImpact(int type) {
  if (!Known(type)) {
    Engine::Log::Error("{}: no haptic impact of type {}", DebugName(), type);
    return;
  }
  _impactRepeat.Dispose();
  const auto kind = static_cast<HapticImpactType>(type);
  _impactRepeat = Reactive::EveryUpdate().Subscribe(*this, [this, kind] { _hapticManager->HapticImpact(kind); });
}

void TestHaptic::HapticSelect() { _hapticManager->HapticSelection(); }

}  // namespace Vexmoor::Native::Samples
