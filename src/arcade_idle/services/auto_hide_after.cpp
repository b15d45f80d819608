/*
 * Settles on a view while loading, then starts a single timer whose end hides it. The subscription
 * is bound to this component.
 */
#include "arcade_idle/services/auto_hide_after.h"

#include <cstdint>

#include "engine/scene/scene_object.h"
#include "modules/reactive/timers.h"

namespace ArcadeIdle::UI {

void AutoHideAfter::OnLoaded() {
  if (!view) view = GetSceneObject().GetComponent<Views::View>();
}

void AutoHideAfter::OnStart() {
  Reactive::Timer(hideAfter, Engine::TimeKind::Unscaled).Subscribe(*this, [this](std::int64_t) { view->Hide(); });
}

}  // namespace ArcadeIdle::UI
