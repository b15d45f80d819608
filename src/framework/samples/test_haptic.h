#pragma once
/// TestHaptic: a native sample's buttons: repeat a notification or an impact on every frame (the haptic cooldown
/// thins it out) until stopped, or play one selection.
#include "engine/scene/component.h"
#include "framework/native/haptic_manager.h"
#include "modules/reactive/subscription.h"

namespace Vexmoor::Native::Samples {

class TestHaptic final : public Engine::Component {
 public:
  static void Describe(Engine::Type<TestHaptic>& type) {
    type.Inject(&TestHaptic::_hapticManager)
        .Action("HapticNotification", &TestHaptic::HapticNotification)
        .Action("HapticImpact", &TestHaptic::HapticImpact)
        .Action("StopHapticNotification", &TestHaptic::StopHapticNotification)
        .Action("StopHapticImpact", &TestHaptic::StopHapticImpact)
        .Action("HapticSelect", &TestHaptic::HapticSelect);
  }

  /// type: a HapticNotificationType; a new repeat takes the place of a running one.
  void HapticNotification(int type);
  /// type: a HapticImpactType.
  void HapticImpact(int type);
  void StopHapticNotification() { _notificationRepeat.Dispose(); }
  void StopHapticImpact() { _impactRepeat.Dispose(); }
  void HapticSelect();

 private:
  Engine::Ref<HapticManager> _hapticManager;
  Reactive::Subscription _notificationRepeat;
  Reactive::Subscription _impactRepeat;
};

}  // namespace Vexmoor::Native::Samples
