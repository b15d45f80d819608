/*
 * Supplies three values to the shared screen effect, which calls SetShaderProperties before each
 * draw, so a changed field shows on the next image.
 */
#include "shell/effects/render_bsc.h"

void RenderBSC::Describe(Engine::Type<RenderBSC>& type) {
  DescribeEffect(type);
  type.Field("brightness", &RenderBSC::brightness)
      .Field("saturation", &RenderBSC::saturation)
      .Field("contrast", &RenderBSC::contrast);
}

void RenderBSC::SetShaderProperties(Engine::Material& material) const {
  material.SetFloat("_Brightness", brightness);
  material.SetFloat("_Saturation", saturation);
  material.SetFloat("_Contrast", contrast);
}
