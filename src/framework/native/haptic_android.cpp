/*
 * Sends vibrations to the native object, with one gate for all kinds. The three request methods
 * pick a profile and go through Play, which starts the vibration and closes the gate until a timer
 * reopens it. HapticCancel and Vibrate call the native object directly and neither check nor set
 * the gate.
 */
#include "framework/native/haptic_android.h"

#include <cstddef>

#include "engine/scene/application.h"
#include "framework/native/native_plugin.h"
#include "modules/reactive/timers.h"

namespace Vexmoor::Native {

namespace {
constexpr float millisecondsPerSecond = 1000;
}

// Members are initialised in the order of their declaration, so _instance is ready when
// _hapticSupported, declared last, calls through it.
HapticAndroid::HapticAndroid(int cooldownTime, HapticProfiles profiles)
    : _instance(Engine::Application::Current().Service<NativePlugin>().Instance(NativePlugin::hapticClass)),
      _notificationHaptics{profiles.successNotification, profiles.warningNotification, profiles.errorNotification},
      _impactHaptics{profiles.lightImpact, profiles.mediumImpact, profiles.heavyImpact},
      _select(profiles.select),
      _cooldownTime(cooldownTime),
      _hapticSupported(_instance->Call("hapticSupported").AsBool()) {}

void HapticAndroid::HapticSelection() { Play(_select); }

void HapticAndroid::HapticNotification(HapticNotificationType type) {
  // The enum's value is the index, so its order must match the array's; at() throws for a value
  // outside 0 to 2.
  Play(_notificationHaptics.at(static_cast<std::size_t>(type)));
}

void HapticAndroid::HapticImpact(HapticImpactType type) { Play(_impactHaptics.at(static_cast<std::size_t>(type))); }

void HapticAndroid::HapticCancel() { _instance->Call("hapticCancel"); }

void HapticAndroid::Vibrate(const HapticProfile& profile) {
  _instance->Call("vibrate", {profile.durationMilliseconds, profile.amplitude});
}

void HapticAndroid::Play(const HapticProfile& profile) {
  if (_onCooldown) return;
  Vibrate(profile);
  // Set after Vibrate, so a call that throws does not leave the gate closed with no timer to open
  // it.
  _onCooldown = true;
  // A heavy impact of 80 ms with a cooldown of 45 ms closes the gate for 125 ms, or 0.125 seconds.
  const float seconds = static_cast<float>(profile.durationMilliseconds + _cooldownTime) / millisecondsPerSecond;
  Reactive::Timer(seconds).Subscribe(*this, [this] { _onCooldown = false; });
}

}  // namespace Vexmoor::Native
