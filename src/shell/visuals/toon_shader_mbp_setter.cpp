/*
 * Writes the component's colours and texture over the renderer's property block for one material
 * slot, and can copy the material's values back into the fields. SetPropertyBlock and
 * GetPropertiesFromShader are the fixed paths, and each leaves its list of properties to a virtual
 * method that a derived setter extends. Both need the renderer that Prepare fetches, so Prepare
 * has to run first.
 */
#include "shell/visuals/toon_shader_mbp_setter.h"

#include <stdexcept>
#include <string>

#include "engine/graphics/color_field.h"

namespace Ostwick {

void ToonShader_MbpSetter::Describe(Engine::Type<ToonShader_MbpSetter>& type) {
  type.Field("materialIndex", &ToonShader_MbpSetter::materialIndex)
      .Field("color", &ToonShader_MbpSetter::color)
      .Field("highlightColor", &ToonShader_MbpSetter::highlightColor)
      .Field("shadowColor", &ToonShader_MbpSetter::shadowColor)
      .Field("mainTexture", &ToonShader_MbpSetter::mainTexture)
      .Action("SetPropertyBlock", &ToonShader_MbpSetter::SetPropertyBlock)
      .Action("GetPropertiesFromShader", &ToonShader_MbpSetter::GetPropertiesFromShader);
}

void ToonShader_MbpSetter::Prepare() {
  _meshRenderer = GetComponent<Engine::MeshRenderer>();
  _propBlock = Engine::MaterialPropertyBlock{};
}

void ToonShader_MbpSetter::OnLoaded() { Prepare(); }

void ToonShader_MbpSetter::OnStart() {
  Prepare();
  SetPropertyBlock();
}

void ToonShader_MbpSetter::SetPropertyBlock() {
  // The block is read before it is changed, so that values already on the renderer under other
  // names are written back with the new ones.
  _meshRenderer->GetPropertyBlock(_propBlock, materialIndex);
  InitializePropertyBlock();
  _meshRenderer->SetPropertyBlock(_propBlock, materialIndex);
}

void ToonShader_MbpSetter::InitializePropertyBlock() {
  _propBlock.SetColor(COLOR, color);
  _propBlock.SetColor(H_COLOR, highlightColor);
  _propBlock.SetColor(S_COLOR, shadowColor);
  // An empty texture is skipped, so this setter puts no override of the material's texture into
  // the block.
  if (mainTexture) _propBlock.SetTexture(MAIN_TEX, mainTexture);
}

void ToonShader_MbpSetter::GetPropertiesFromShader() { InitializeVariables(*_meshRenderer); }

void ToonShader_MbpSetter::InitializeVariables(Engine::MeshRenderer& meshRenderer) {
  // A missing slot throws here, before the first field is changed.
  const Engine::Material& material = SlotMaterial(meshRenderer);
  color = material.GetColor(COLOR);
  highlightColor = material.GetColor(H_COLOR);
  shadowColor = material.GetColor(S_COLOR);
  mainTexture = material.GetTexture(MAIN_TEX);
}

Engine::Material& ToonShader_MbpSetter::SlotMaterial(Engine::MeshRenderer& meshRenderer) const {
  Engine::Material* material = meshRenderer.SharedMaterial(materialIndex);
  if (material == nullptr) {
    throw std::out_of_range(meshRenderer.DebugName() + " has no material in slot " + std::to_string(materialIndex));
  }
  return *material;
}

}  // namespace Ostwick
