#include "framework/native/native_plugin.h"

#include <memory>

#include "engine/device/desktop_devices.h"

namespace Vexmoor::Native {

namespace {
// The top of the amplitude scale that vibrate takes, used to bring it to 0 to 1.
constexpr float largestAmplitude = 255;
}

NativePlugin::NativePlugin(Engine::Application& app) : _bridge(&app.Service<Engine::NativeBridge>()) {
  if (_bridge->GetPlatform() == Engine::Platform::Desktop) DefineDesktopClasses();
}

Engine::Ref<Engine::NativeObject> NativePlugin::Instance(std::string_view className) {
  // A linear search is enough for the few classes used, and it compares the string_view without
  // building a string.
  for (const auto& [name, instance] : _instances) {
    if (name == className) return instance;
  }
  // Reached only on the first request for a name: the class's static Instance method supplies the
  // object, and if that throws nothing is stored.
  Engine::Ref<Engine::NativeObject> instance = _bridge->Class(className).CallStaticObject("Instance");
  _instances.emplace_back(std::string(className), instance);
  return instance;
}

void NativePlugin::DefineDesktopClasses() {
  // Shared by the methods that use it, so the devices stay open as long as the bridge's classes.
  auto devices = std::make_shared<Engine::DesktopDevices>();

  // The class and method names here must match the ones callers use, as calls are resolved by
  // string.
  Engine::NativeObject& haptic = _bridge->DefineClass(std::string(hapticClass)).DefineInstance("Instance");
  haptic.Define("hapticSupported", [devices](const Engine::ValueArray&) { return Engine::Value(devices->CanRumble()); })
      .Define("vibrate",
              [devices](const Engine::ValueArray& arguments) {
                // Arguments are read by position: duration in milliseconds first, then amplitude,
                // the order in which HapticAndroid::Vibrate sends them.
                const auto duration = Engine::IntegerArgument(arguments, 0, "vibrate");
                const auto amplitude = Engine::IntegerArgument(arguments, 1, "vibrate");
                // An amplitude of 255 becomes a strength of 1.0, and 120 becomes about 0.47.
                devices->Rumble(static_cast<int>(duration), static_cast<float>(amplitude) / largestAmplitude);
                // The method has no result, so it hands back an empty Value.
                return Engine::Value();
              })
      .Define("hapticCancel", [devices](const Engine::ValueArray&) {
        devices->StopRumble();
        return Engine::Value();
      });

  // Each screen method asks the devices again when called, so no size or scale is stored here.
  Engine::NativeObject& screen = _bridge->DefineClass(std::string(screenClass)).DefineInstance("Instance");
  screen
      .Define("getScreenScaleFactor",
              [devices](const Engine::ValueArray&) { return Engine::Value(devices->Display().scale); })
      .Define("getScreenWidth",
              [devices](const Engine::ValueArray&) { return Engine::Value(devices->Display().width); })
      .Define("getScreenHeight",
              [devices](const Engine::ValueArray&) { return Engine::Value(devices->Display().height); });
}

}  // namespace Vexmoor::Native
