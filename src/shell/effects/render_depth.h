#pragma once
/// RenderDepth: shows a camera's depth in grey in place of its image, black at the camera and white at its far
/// distance, the depth raised to depthPower.
#include "shell/effects/screen_effect.h"

class RenderDepth final : public ScreenEffect {
 public:
  static void Describe(Engine::Type<RenderDepth>& type);

  float depthPower = 1;  ///< 0 to 1: below 1 brings near things up towards white.

 private:
  void SetShaderProperties(Engine::Material& material) const override;
};
