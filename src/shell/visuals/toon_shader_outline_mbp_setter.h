#pragma once
/// ToonShaderOutline_MbpSetter: a toon setter that gives its object its own outline colour and width as well.
#include <string_view>

#include "shell/visuals/toon_shader_mbp_setter.h"

namespace Ostwick {

class ToonShaderOutline_MbpSetter final : public ToonShader_MbpSetter {
 public:
  static void Describe(Engine::Type<ToonShaderOutline_MbpSetter>& type);

  static constexpr std::string_view OUTLINE_COLOR = "_OutlineColor";
  static constexpr std::string_view OUTLINE = "_Outline";

  Engine::Color outlineColor{0, 0, 0, 0};
  /// World units; 0 draws no outline.
  float outlineWidth = 0;

 protected:
  void InitializePropertyBlock() override;
  void InitializeVariables(Engine::MeshRenderer& meshRenderer) override;
};

}  // namespace Ostwick
