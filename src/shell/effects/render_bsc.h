#pragma once
/// RenderBSC: a camera's image with its brightness, saturation and contrast changed; all three at 1 leave it as it
/// is.
#include "shell/effects/screen_effect.h"

class RenderBSC final : public ScreenEffect {
 public:
  static void Describe(Engine::Type<RenderBSC>& type);

  float brightness = 1;  ///< 0 to 2: a scale of every channel.
  float saturation = 1;  ///< 0 to 2: 0 grey, 2 twice as vivid.
  float contrast = 1;    ///< 0 to 3: 0 all mid grey.

 private:
  void SetShaderProperties(Engine::Material& material) const override;
};
