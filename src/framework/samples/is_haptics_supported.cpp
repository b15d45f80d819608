/*
 * Asks the haptic manager once, at start, and writes the answer into the text.
 */
#include "framework/samples/is_haptics_supported.h"

namespace Vexmoor::Native::Samples {

void IsHapticsSupported::OnStart() {
  hapticsSupportedText->text =
      std::string("Haptics Supported on Device: ") + (_hapticManager->HapticSupported() ? "True" : "False");
}

}  // namespace Vexmoor::Native::Samples
