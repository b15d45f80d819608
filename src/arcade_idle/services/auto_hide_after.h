#pragma once
/// AutoHideAfter: hides its view a while after its scene starts, in real time, so also while the game is paused.
#include "engine/core/ref.h"
#include "engine/scene/component.h"
#include "modules/views/view.h"

namespace ArcadeIdle::UI {

class AutoHideAfter final : public Engine::Component {
 public:
  static void Describe(Engine::Type<AutoHideAfter>& type) {
    type.Field("view", &AutoHideAfter::view).Field("hideAfter", &AutoHideAfter::hideAfter);
  }

  /// Empty in content: the view on the same object.
  Engine::Ref<Views::View> view;
  /// Seconds of real time.
  float hideAfter = 1;

  void OnLoaded() override;

 private:
  void OnStart() override;
};

}  // namespace ArcadeIdle::UI
