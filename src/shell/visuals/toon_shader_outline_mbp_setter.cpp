/*
 * Adds the outline to the toon setter through its two virtual hooks. The base's SetPropertyBlock
 * and GetPropertiesFromShader call these overrides, so toon and outline values travel in the same
 * block and the same write.
 */
#include "shell/visuals/toon_shader_outline_mbp_setter.h"

#include "engine/graphics/color_field.h"

namespace Ostwick {

void ToonShaderOutline_MbpSetter::Describe(Engine::Type<ToonShaderOutline_MbpSetter>& type) {
  type.Base<ToonShader_MbpSetter>()
      .Field("outlineColor", &ToonShaderOutline_MbpSetter::outlineColor)
      .Field("outlineWidth", &ToonShaderOutline_MbpSetter::outlineWidth);
}

void ToonShaderOutline_MbpSetter::InitializePropertyBlock() {
  // Without the base call the block would get the outline but not the setter's colours and
  // texture.
  ToonShader_MbpSetter::InitializePropertyBlock();
  _propBlock.SetColor(OUTLINE_COLOR, outlineColor);
  _propBlock.SetFloat(OUTLINE, outlineWidth);
}

void ToonShaderOutline_MbpSetter::InitializeVariables(Engine::MeshRenderer& meshRenderer) {
  ToonShader_MbpSetter::InitializeVariables(meshRenderer);
  const Engine::Material& material = SlotMaterial(meshRenderer);
  outlineColor = material.GetColor(OUTLINE_COLOR);
  outlineWidth = material.GetFloat(OUTLINE);
}

}  // namespace Ostwick
