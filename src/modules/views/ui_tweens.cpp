/*
 * Builds tweens that read and write one float of a component through a getter and a setter. The
 * lambdas hold their Ref by value, because they run after the function and its locals are gone.
 */
#include "modules/views/ui_tweens.h"

#include "engine/ui/canvas_group.h"
#include "engine/ui/ui_image.h"
#include "modules/tween/tweens.h"

namespace Views {

Tweening::Tween Fade(Engine::CanvasGroup& group, float alpha, float duration) {
  Engine::Ref<Engine::CanvasGroup> target(group);
  return Tweening::To(
      group, [target] { return target->alpha; }, [target](float value) { target->alpha = value; }, alpha, duration);
}

Tweening::Tween Fill(Engine::UiImage& image, float amount, float duration) {
  Engine::Ref<Engine::UiImage> target(image);
  return Tweening::To(
      image, [target] { return target->fillAmount; }, [target](float value) { target->fillAmount = value; }, amount,
      duration);
}

}  // namespace Views
