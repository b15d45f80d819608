#pragma once
/// NativePlugin: the game's native plugin as reached through the application's native bridge: each class's
/// "Instance" object, fetched once per Application. On the desktop it answers the plugin's classes itself, with
/// the desktop's rumble and display. One per Application: app.Service<NativePlugin>().
#include <string>
#include <string_view>
#include <vector>

#include "engine/device/native_bridge.h"
#include "engine/scene/application.h"

namespace Vexmoor::Native {

class NativePlugin final : public Engine::Object {
 public:
  static constexpr std::string_view hapticClass = "com.vexmoor.vexmoornative.HapticActivity";
  static constexpr std::string_view screenClass = "com.vexmoor.vexmoornative.ScreenPropertiesActivity";

  explicit NativePlugin(Engine::Application& app);

  /// The object the class's static "Instance" answers, asked for on first use. Throws Engine::NativeCallError
  /// when the native side lacks the class or the method.
  Engine::Ref<Engine::NativeObject> Instance(std::string_view className);

 private:
  void DefineDesktopClasses();

  Engine::NativeBridge* _bridge;  // a service made before this one, so destroyed after it
  std::vector<std::pair<std::string, Engine::Ref<Engine::NativeObject>>> _instances;
};

}  // namespace Vexmoor::Native
