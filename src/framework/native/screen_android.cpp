#include "framework/native/screen_android.h"

#include <cmath>

#include "engine/scene/application.h"
#include "framework/native/native_plugin.h"

namespace Vexmoor::Native {

ScreenAndroid::ScreenAndroid()
    : _instance(Engine::Application::Current().Service<NativePlugin>().Instance(NativePlugin::screenClass)) {}

int ScreenAndroid::GetScreenScaleFactor() {
  const double factor = _instance->Call("getScreenScaleFactor").AsNumber();
  // std::nearbyint rounds halves to even in the default rounding mode, which nothing here changes.
  return static_cast<int>(std::nearbyint(factor));
}

int ScreenAndroid::GetScreenWidth() { return static_cast<int>(_instance->Call("getScreenWidth").AsInteger()); }

int ScreenAndroid::GetScreenHeight() { return static_cast<int>(_instance->Call("getScreenHeight").AsInteger()); }

}  // namespace Vexmoor::Native
