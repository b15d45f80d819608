#pragma once
/// ToonShader_MbpSetter: gives one object its own toon colours (and main texture) without a material of its own,
/// through the property block of one material slot of the mesh renderer on its object.
#include <string_view>

#include "engine/graphics/material_property_block.h"
#include "engine/graphics/mesh_renderer.h"
#include "engine/graphics/texture.h"
#include "engine/scene/component.h"
#include "shell/visuals/i_mbp_setter.h"

namespace Ostwick {

class ToonShader_MbpSetter : public Engine::Component, public IMbpSetter {
 public:
  static void Describe(Engine::Type<ToonShader_MbpSetter>& type);

  // The toon shader's properties that the setter writes.
  static constexpr std::string_view COLOR = "_Color";
  static constexpr std::string_view H_COLOR = "_HColor";
  static constexpr std::string_view S_COLOR = "_SColor";
  static constexpr std::string_view MAIN_TEX = "_MainTex";

  /// The renderer's material slot that the block is for; it must exist.
  int materialIndex = 0;
  Engine::Color color = Engine::Color::White;
  Engine::Color highlightColor = Engine::Color::White;
  Engine::Color shadowColor{0.5f, 0.5f, 0.5f, 1};
  /// None: the material's own main texture shows.
  Engine::Ref<Engine::Texture> mainTexture;

  void SetPropertyBlock() override;
  void GetPropertiesFromShader() override;

  /// The block last written to the renderer.
  const Engine::MaterialPropertyBlock& PropBlock() const { return _propBlock; }
  /// The mesh renderer of its own object.
  Engine::MeshRenderer* GetMeshRenderer() const { return _meshRenderer.Get(); }

 protected:
  void OnLoaded() override;
  void OnStart() override;
  /// Sets the setter's values on the block.
  virtual void InitializePropertyBlock();
  /// Copies the values of meshRenderer's shared material of the slot into the setter's fields.
  virtual void InitializeVariables(Engine::MeshRenderer& meshRenderer);
  /// meshRenderer's shared material of the slot; throws std::out_of_range for a slot it lacks.
  Engine::Material& SlotMaterial(Engine::MeshRenderer& meshRenderer) const;

  Engine::MaterialPropertyBlock _propBlock;

 private:
  /// Takes the renderer of its own object and starts from an empty block.
  void Prepare();

  Engine::Ref<Engine::MeshRenderer> _meshRenderer;
};

}  // namespace Ostwick
