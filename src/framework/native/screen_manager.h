#pragma once
/// ScreenManager: the device screen's scale factor, width and height, asked of the native plugin at every call.
#include <memory>

#include "engine/core/ref.h"
#include "framework/native/screen_native.h"

namespace Vexmoor::Native {

class ScreenManager final : public Engine::Object {
 public:
  /// Always on a ScreenAndroid back end.
  ScreenManager();
  /// On another back end, for tests.
  explicit ScreenManager(std::unique_ptr<IScreenNative> screenNative) : _screenNative(std::move(screenNative)) {}

  int GetScreenScaleFactor() { return _screenNative->GetScreenScaleFactor(); }
  int GetScreenWidth() { return _screenNative->GetScreenWidth(); }
  int GetScreenHeight() { return _screenNative->GetScreenHeight(); }

 private:
  std::unique_ptr<IScreenNative> _screenNative;
};

}  // namespace Vexmoor::Native
