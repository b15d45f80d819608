#pragma once
/// HapticAndroid: the back end that plays each kind of vibration as a fixed profile through the game's native
/// plugin, and drops further requests while one plays and for a short cooldown after it.
#include <array>

#include "engine/device/native_bridge.h"
#include "framework/native/haptic_native.h"

namespace Vexmoor::Native {

/// One vibration: how long and how strong (0 to 255).
struct HapticProfile {
  int durationMilliseconds = 0;
  int amplitude = 0;
};

/// The profile of each kind; the defaults are the game's.
struct HapticProfiles {
  HapticProfile successNotification{100, 120};
  HapticProfile warningNotification{120, 200};
  HapticProfile errorNotification{180, 220};
  HapticProfile lightImpact{20, 40};
  HapticProfile mediumImpact{40, 120};
  HapticProfile heavyImpact{80, 255};
  HapticProfile select{10, 5};
};

class HapticAndroid final : public Engine::Object, public IHapticNative {
 public:
  /// cooldownTime: milliseconds after a profile's end during which requests are dropped. Reaches the plugin
  /// through the native bridge of the Application alive now, and asks it once whether haptics are supported.
  explicit HapticAndroid(int cooldownTime, HapticProfiles profiles = {});

  bool HapticSupported() const override { return _hapticSupported; }
  void HapticSelection() override;
  void HapticNotification(HapticNotificationType type) override;
  void HapticImpact(HapticImpactType type) override;
  /// Stops a running vibration at once, whatever the cooldown, and leaves the cooldown running.
  void HapticCancel() override;

  void Vibrate(const HapticProfile& profile);

 private:
  void Play(const HapticProfile& profile);

  Engine::Ref<Engine::NativeObject> _instance;        // shared by every back end of the Application
  std::array<HapticProfile, 3> _notificationHaptics;  // by HapticNotificationType
  std::array<HapticProfile, 3> _impactHaptics;        // by HapticImpactType
  HapticProfile _select;
  bool _onCooldown = false;
  int _cooldownTime;
  bool _hapticSupported;
};

}  // namespace Vexmoor::Native
