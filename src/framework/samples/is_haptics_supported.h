#pragma once
/// IsHapticsSupported: a native sample's text telling whether the device supports haptics.
#include "engine/scene/component.h"
#include "engine/ui/text.h"
#include "framework/native/haptic_manager.h"

namespace Vexmoor::Native::Samples {

class IsHapticsSupported final : public Engine::Component {
 public:
  static void Describe(Engine::Type<IsHapticsSupported>& type) {
    type.Field("hapticsSupportedText", &IsHapticsSupported::hapticsSupportedText)
        .Inject(&IsHapticsSupported::_hapticManager);
  }

  Engine::Ref<Engine::Text> hapticsSupportedText;

 private:
  void OnStart() override;

  Engine::Ref<HapticManager> _hapticManager;
};

}  // namespace Vexmoor::Native::Samples
