#pragma once
/// ScreenAndroid: the screen's measures as the game's native plugin gives them, asked anew at every call.
#include "engine/device/native_bridge.h"
#include "framework/native/screen_native.h"

namespace Vexmoor::Native {

class ScreenAndroid final : public IScreenNative {
 public:
  /// Reaches the plugin through the native bridge of the Application alive now.
  ScreenAndroid();

  /// The plugin's factor rounded to the nearest int, halves to the even neighbour.
  int GetScreenScaleFactor() override;
  int GetScreenWidth() override;
  int GetScreenHeight() override;

 private:
  Engine::Ref<Engine::NativeObject> _instance;  // shared by every back end of the Application
};

}  // namespace Vexmoor::Native
