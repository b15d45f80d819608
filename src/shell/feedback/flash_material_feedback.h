#pragma once
/// FlashMaterialFeedback: the settings of a flash of one material slot of a mesh renderer (its colour and texture
/// properties, a colour and a time), whose play has no effect.
#include <string>

#include "engine/core/routine.h"
#include "engine/graphics/mesh_renderer.h"
#include "engine/scene/component.h"

namespace Ostwick::Feedbacks {

class FlashMaterialFeedback final : public Engine::Component {
 public:
  static void Describe(Engine::Type<FlashMaterialFeedback>& type);

  Engine::Ref<Engine::MeshRenderer> render;
  std::string colorPropertyName = "_Color";
  std::string texturePropertyName = "_MainTex";
  /// Which of the renderer's material slots.
  int matIndex = 0;
  Engine::Color flashColor = Engine::Color::White;
  /// Seconds.
  float feedbackTime = 0.5f;

  void PlayFeedback() {}
  /// A routine for the caller to start on this component: waits until feedbackTime seconds of game time have been
  /// counted over all its runs, so only its first run waits.
  Engine::Routine CR_PlayFeedback();

 private:
  float _currentFeedbackTime = 0;
};

}  // namespace Ostwick::Feedbacks
