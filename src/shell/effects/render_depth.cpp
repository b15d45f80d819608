/*
 * Adds the depth exponent to the shared effect, written to the material before each draw.
 */
#include "shell/effects/render_depth.h"

void RenderDepth::Describe(Engine::Type<RenderDepth>& type) {
  DescribeEffect(type);
  type.Field("depthPower", &RenderDepth::depthPower);
}

void RenderDepth::SetShaderProperties(Engine::Material& material) const {
  material.SetFloat("_DepthPower", depthPower);
}
