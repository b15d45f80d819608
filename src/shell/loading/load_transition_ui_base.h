#pragma once
/// LoadTransitionUIBase: the overlay of a level change that survives the scene change: a view that comes in over
/// the old scene and goes once the new one is in, with a bar of the load's progress.
#include "engine/scene/component.h"
#include "engine/ui/ui_image.h"
#include "modules/views/view.h"

namespace Ostwick::LoadingTransition {

class LoadTransitionUIBase : public Engine::Component {
 public:
  static void Describe(Engine::Type<LoadTransitionUIBase>& type);

  Engine::Ref<Views::View> view;
  /// A filled image: its fill amount is the progress.
  Engine::Ref<Engine::UiImage> progressSlider;

  /// Plays the view's show animation from hidden, whatever it showed before.
  virtual void Show();
  /// Plays the view's hide animation from fully shown.
  virtual void Hide();
  /// progress from 0 to 1.
  virtual void UpdateLoadProgress(float progress);
};

}  // namespace Ostwick::LoadingTransition
