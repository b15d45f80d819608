#pragma once
/// IScreenNative: a back end that measures the device's screen.

namespace Vexmoor::Native {

class IScreenNative {
 public:
  virtual ~IScreenNative() = default;
  virtual int GetScreenScaleFactor() = 0;
  /// Pixels.
  virtual int GetScreenWidth() = 0;
  virtual int GetScreenHeight() = 0;
};

}  // namespace Vexmoor::Native
