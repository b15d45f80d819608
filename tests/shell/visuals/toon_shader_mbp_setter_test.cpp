// A toon setter gives its object its own colours through a property block of one material slot: two objects that
// share a material look different, the material stays as it was, and the material's texture shows unless the
// setter names one. Its outline variant sets the outline too.
#include "shell/visuals/toon_shader_mbp_setter.h"

#include <gtest/gtest.h>

#include "shell/visuals/toon_shader_outline_mbp_setter.h"
#include "tests/engine/graphics/drawing_fixture.h"

namespace {

using Engine::Color;
using GraphicsTesting::Near;
using GraphicsTesting::Rgb;

class ToonSetterTest : public GraphicsTesting::DrawingTest {
 protected:
  ToonSetterTest() { Sun({0, 0, 1}); }

  template <typename Setter>
  Setter& Cube(float x, Engine::Material& material, const Color& color) {
    // The box is 0.8 wide and centred at z = 5, so its near face lies at z = 5 - 0.4 = 4.6, the
    // depth at which the colours are sampled.
    Engine::MeshRenderer& renderer = Place(Engine::PrimitiveMesh::Box, {x, 0, 5}, material, {0.8f, 0.8f, 0.8f});
    auto& setter = renderer.GetSceneObject().AddComponent<Setter>();
    // The colour arrives after the component was added, so a frame or step has to pass before it
    // can be read back from the picture or the block.
    setter.color = color;
    return setter;
  }
};

TEST_F(ToonSetterTest, TwoObjectsSharingAMaterialShowTheirOwnColoursAndTheMaterialStaysAsItWas) {
  Engine::Material& shared = NewMaterial();
  // Centred at -0.8 and 0.8, the boxes span -1.2 to -0.4 and 0.4 to 1.2, so neither covers the
  // other's sample point.
  auto& red = Cube<Ostwick::ToonShader_MbpSetter>(-0.8f, shared, Color{1, 0, 0, 1});
  auto& blue = Cube<Ostwick::ToonShader_MbpSetter>(0.8f, shared, Color{0, 0, 1, 1});
  const Engine::Image image = Frame();
  EXPECT_TRUE(Near(At(image, camera->WorldToScreenPoint({-0.8f, 0, 4.6f})), Rgb{255, 0, 0}, 10));
  EXPECT_TRUE(Near(At(image, camera->WorldToScreenPoint({0.8f, 0, 4.6f})), Rgb{0, 0, 255}, 10));
  EXPECT_EQ(shared.GetColor("_Color"), Color::White);

  // The test set only color, so the other two colours in each block come from the setter's own
  // defaults.
  for (auto* setter : {&red, &blue}) {
    Engine::MaterialPropertyBlock block;
    setter->GetMeshRenderer()->GetPropertyBlock(block);
    EXPECT_EQ(block.GetColor("_HColor"), Color::White);
    EXPECT_EQ(block.GetColor("_SColor"), (Color{0.5f, 0.5f, 0.5f, 1}));
    EXPECT_FALSE(block.GetTexture("_MainTex")) << "the material's own texture shows";
  }
}

TEST_F(ToonSetterTest, TheOutlineVariantSetsTheOutlineAndBothCanStartFromTheMaterialsValues) {
  Engine::Material& shared = NewMaterial();
  // The material's values differ from those given to the setter, so each check below shows which
  // of the two a value came from.
  shared.SetColor("_Color", Color{0.2f, 0.4f, 0.6f, 1});
  shared.SetColor("_OutlineColor", Color{0.1f, 0.1f, 0.1f, 1});
  shared.SetFloat("_Outline", 0.05f);
  auto& outlined = Cube<Ostwick::ToonShaderOutline_MbpSetter>(0, shared, Color{0, 1, 0, 1});
  outlined.outlineColor = Color{1, 1, 0, 1};
  outlined.outlineWidth = 0.02f;
  harness.Step();
  Engine::MaterialPropertyBlock block;
  outlined.GetMeshRenderer()->GetPropertyBlock(block);
  EXPECT_EQ(block.GetColor("_Color"), (Color{0, 1, 0, 1}));
  EXPECT_EQ(block.GetColor("_OutlineColor"), (Color{1, 1, 0, 1}));
  EXPECT_EQ(block.GetFloat("_Outline"), 0.02f);

  // This overwrites the setter's fields with the material's values, not the block's: the width
  // goes from 0.02 back to 0.05 and green gives way to the material's colour.
  outlined.GetPropertiesFromShader();
  EXPECT_EQ(outlined.color, (Color{0.2f, 0.4f, 0.6f, 1}));
  EXPECT_EQ(outlined.shadowColor, shared.GetColor("_SColor")) << "the shader's default";
  EXPECT_EQ(outlined.outlineColor, (Color{0.1f, 0.1f, 0.1f, 1}));
  EXPECT_EQ(outlined.outlineWidth, 0.05f);
}

}  // namespace
