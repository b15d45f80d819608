#pragma once
/// CalloutUI: a callout that fades in at once, stays for a while and fades out.
#include "engine/core/ref.h"
#include "engine/scene/component.h"
#include "engine/ui/canvas_group.h"

namespace ArcadeIdle::Player {

class CalloutUI : public Engine::Component {
 public:
  static void Describe(Engine::Type<CalloutUI>& type);

  /// Seconds of the fade in and of the fade out.
  static constexpr float FadeInTime = 0.05f;
  static constexpr float FadeOutTime = 0.5f;

  Engine::Ref<Engine::CanvasGroup> calloutCanvasGroup;

  /// Fades the group in from nothing; duration seconds after it is in, fades it out.
  void DoCallout(float duration);
};

}  // namespace ArcadeIdle::Player
