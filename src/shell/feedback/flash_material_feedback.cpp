/*
 * Describes the flash settings and provides a routine that only counts time; it touches neither
 * the renderer nor its material.
 */
#include "shell/feedback/flash_material_feedback.h"

#include "engine/graphics/color_field.h"

namespace Ostwick::Feedbacks {

void FlashMaterialFeedback::Describe(Engine::Type<FlashMaterialFeedback>& type) {
  type.Field("render", &FlashMaterialFeedback::render)
      .Field("colorPropertyName", &FlashMaterialFeedback::colorPropertyName)
      .Field("texturePropertyName", &FlashMaterialFeedback::texturePropertyName)
      .Field("matIndex", &FlashMaterialFeedback::matIndex)
      .Field("flashColor", &FlashMaterialFeedback::flashColor)
      .Field("feedbackTime", &FlashMaterialFeedback::feedbackTime)
      .Action("PlayFeedback", &FlashMaterialFeedback::PlayFeedback);
}

Engine::Routine FlashMaterialFeedback::CR_PlayFeedback() {
  // The count is never reset.
  while (_currentFeedbackTime < feedbackTime) {
    // Time is added before the wait, so the starting frame counts too: at 0.2 s a frame, a
    // feedbackTime of 0.5 ends after three waits, at 0.6.
    _currentFeedbackTime += DeltaTime();
    co_await Engine::NextFrame{};
  }
}

}  // namespace Ostwick::Feedbacks
