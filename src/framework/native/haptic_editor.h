#pragma once
/// HapticEditor: the back end for running without vibration: unsupported, and every request does nothing.
#include "framework/native/haptic_native.h"

namespace Vexmoor::Native {

class HapticEditor final : public IHapticNative {
 public:
  bool HapticSupported() const override { return false; }
  void HapticSelection() override {}
  void HapticNotification(HapticNotificationType /*type*/) override {}
  void HapticImpact(HapticImpactType /*type*/) override {}
  void HapticCancel() override {}
};

}  // namespace Vexmoor::Native
