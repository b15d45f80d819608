#include "arcade_idle/ui/callout_ui.h"

#include "modules/views/ui_tweens.h"

namespace ArcadeIdle::Player {

void CalloutUI::Describe(Engine::Type<CalloutUI>& type) {
  type.Field("calloutCanvasGroup", &CalloutUI::calloutCanvasGroup);
}

void CalloutUI::DoCallout(float duration) {
  Engine::CanvasGroup& group = *calloutCanvasGroup;
  group.alpha = 0;
  // The fades belong to the group and end with it.
  Views::Fade(group, 1, FadeInTime).OnComplete([group = Engine::Ref(&group), duration] {
    if (group) Views::Fade(*group, 0, FadeOutTime).SetDelay(duration);
  });
}

}  // namespace ArcadeIdle::Player
