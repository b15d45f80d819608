#pragma once
/// HapticManager: the game's short vibrations (a selection tick, three notifications, three impacts), passed to a
/// back end only when the device supports them and they are enabled.
#include <memory>

#include "engine/core/ref.h"
#include "framework/native/haptic_native.h"

namespace Vexmoor::Native {

class HapticManager final : public Engine::Object {
 public:
  /// Without a back end it makes a HapticAndroid with a cooldown of 45 ms and the default profiles.
  explicit HapticManager(bool hapticEnabled, std::unique_ptr<IHapticNative> hapticNative = nullptr);

  bool HapticSupported() const { return _hapticNative->HapticSupported(); }
  bool HapticEnabled() const { return _hapticEnabled; }
  bool HapticOn() const { return HapticSupported() && _hapticEnabled; }
  /// Nothing is saved here; whoever owns the choice keeps it.
  void ToggleHaptic() { _hapticEnabled = !_hapticEnabled; }

  void HapticSelection();
  void HapticNotification(HapticNotificationType feedbackType);
  void HapticImpact(HapticImpactType feedbackType);
  void HapticCancel();

 private:
  std::unique_ptr<IHapticNative> _hapticNative;
  bool _hapticEnabled;
};

}  // namespace Vexmoor::Native
