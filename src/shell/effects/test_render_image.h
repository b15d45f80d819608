#pragma once
/// TestRenderImage: a camera's image blended towards grey: 0 leaves it as it is, 1 shows only its luminance.
#include "shell/effects/screen_effect.h"

class TestRenderImage final : public ScreenEffect {
 public:
  static void Describe(Engine::Type<TestRenderImage>& type);

  float greyScaleAmount = 1;  ///< 0 to 1.

 private:
  void SetShaderProperties(Engine::Material& material) const override;
};
