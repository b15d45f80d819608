/*
 * Builds the default back end, whose constructor already fetches the plugin's screen object.
 */
#include "framework/native/screen_manager.h"

#include "framework/native/screen_android.h"

namespace Vexmoor::Native {

ScreenManager::ScreenManager() : _screenNative(std::make_unique<ScreenAndroid>()) {}

}  // namespace Vexmoor::Native
