/*
 * Passes the grey amount to the shader as _Luminosity before each draw of the shared effect.
 */
#include "shell/effects/test_render_image.h"

void TestRenderImage::Describe(Engine::Type<TestRenderImage>& type) {
  DescribeEffect(type);
  type.Field("greyScaleAmount", &TestRenderImage::greyScaleAmount);
}

void TestRenderImage::SetShaderProperties(Engine::Material& material) const {
  material.SetFloat("_Luminosity", greyScaleAmount);
}
