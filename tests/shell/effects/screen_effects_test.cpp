// The three screen effects, checked by the pixels of a known image drawn through them: a flat background colour,
// and for the depth a wall at a known distance beside the empty sky.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>

#include "shell/effects/render_bsc.h"
#include "shell/effects/render_depth.h"
#include "shell/effects/test_render_image.h"
#include "tests/engine/graphics/drawing_fixture.h"

namespace {

using Engine::Color;
using GraphicsTesting::Near;
using GraphicsTesting::Rgb;

// In bytes this is 204, 102, 51: three different channels, so an effect that mixes or swaps them
// is noticed.
constexpr Color background{0.8f, 0.4f, 0.2f, 1};

// Clamps first, as a colour target with 8 bits a channel does, then rounds to the nearest byte:
// 1.1 gives 255 and -0.1 gives 0.
int Byte(double value) { return static_cast<int>(std::lround(std::clamp(value, 0.0, 1.0) * 255)); }

class ScreenEffectTest : public GraphicsTesting::DrawingTest {
 public:
  // With nothing placed in the scene the whole frame is this one colour, so any single pixel can
  // stand for the image.
  ScreenEffectTest() { camera->backgroundColor = background; }

  // Puts the effect on the camera's own object and sets its shader at once, before a frame is
  // drawn. An effect that is drawn without a shader switches itself off, as a test below shows.
  template <typename Effect>
  Effect& Add(std::string_view shader) {
    auto& effect = camera->GetSceneObject().AddComponent<Effect>();
    effect.curShader = App().GetAssets().Load<Engine::Shader>(shader);
    return effect;
  }

 protected:
  // Draws a new frame on each call, so a change made to an effect between two calls is seen by the
  // second.
  Rgb Centre() { return At(Frame(), width / 2, height / 2); }
};

// The add function returns the common base type, which lets cases for different effects share one
// table. It runs inside the test, on that test's own camera.
struct ColourCase {
  const char* name;
  std::function<ScreenEffect&(ScreenEffectTest&)> add;
  Rgb expected;
};

class ColourEffects : public ScreenEffectTest, public ::testing::WithParamInterface<ColourCase> {};

TEST_P(ColourEffects, TheBackgroundComesOutAsTheEffectSays) {
  GetParam().add(*this);
  EXPECT_TRUE(Near(Centre(), GetParam().expected, 2));
  harness.ExpectNoErrors();
}

// The expected greys differ because the two effects weigh the channels differently. The first is
// about 0.4706, byte 120, and serves the saturation case; the second is 0.4968, byte 127, and
// serves the greyscale cases.
const double luminance = 0.2125 * 0.8 + 0.7154 * 0.4 + 0.0721 * 0.2;
const double grey = 0.299 * 0.8 + 0.587 * 0.4 + 0.114 * 0.2;

// The setter is a plain function pointer, so the lambdas passed in may not capture anything.
// Effect has to be named at the call, because it cannot be deduced from a lambda.
template <typename Effect>
std::function<ScreenEffect&(ScreenEffectTest&)> With(const char* shader, void (*set)(Effect&)) {
  // Captures by value: the cases are built before any test runs, long after which the returned
  // function is called.
  return [shader, set](ScreenEffectTest& test) -> ScreenEffect& {
    auto& effect = test.Add<Effect>(shader);
    set(effect);
    return effect;
  };
}

// Contrast scales the distance from 0.5. Doubled, 0.8 becomes 1.1 and clamps to 255, 0.4 becomes
// 0.3, and 0.2 becomes -0.1 and clamps to 0; at zero each channel lands on 0.5, byte 128. Half
// brightness turns 51 into 25.5, hence 26. Half grey is the mean of a channel and the grey, so red
// is (0.8 + 0.4968) / 2, byte 165.
INSTANTIATE_TEST_SUITE_P(
    Cases, ColourEffects,
    ::testing::Values(
        ColourCase{
            "BscAtItsDefaultsLeavesTheImage", With<RenderBSC>("shaders/effect_bsc", [](RenderBSC&) {}), {204, 102, 51}},
        ColourCase{"HalfBrightness",
                   With<RenderBSC>("shaders/effect_bsc", [](RenderBSC& e) { e.brightness = 0.5f; }),
                   {102, 51, 26}},
        ColourCase{"NoSaturation",
                   With<RenderBSC>("shaders/effect_bsc", [](RenderBSC& e) { e.saturation = 0; }),
                   {Byte(luminance), Byte(luminance), Byte(luminance)}},
        ColourCase{
            "NoContrast", With<RenderBSC>("shaders/effect_bsc", [](RenderBSC& e) { e.contrast = 0; }), {128, 128, 128}},
        ColourCase{"DoubleContrast",
                   With<RenderBSC>("shaders/effect_bsc", [](RenderBSC& e) { e.contrast = 2; }),
                   {255, Byte(0.3), 0}},
        ColourCase{"NoGreyLeavesTheImage",
                   With<TestRenderImage>("shaders/effect_greyscale", [](TestRenderImage& e) { e.greyScaleAmount = 0; }),
                   {204, 102, 51}},
        ColourCase{"FullGrey",
                   With<TestRenderImage>("shaders/effect_greyscale", [](TestRenderImage&) {}),
                   {Byte(grey), Byte(grey), Byte(grey)}},
        ColourCase{
            "HalfGrey",
            With<TestRenderImage>("shaders/effect_greyscale", [](TestRenderImage& e) { e.greyScaleAmount = 0.5f; }),
            {Byte((0.8 + grey) / 2), Byte((0.4 + grey) / 2), Byte((0.2 + grey) / 2)}}),
    [](const ::testing::TestParamInfo<ColourCase>& info) { return std::string(info.param.name); });

TEST_F(ScreenEffectTest, TheDepthShowsAWallAtItsDistanceOverTheFarPlaneRaisedToThePower) {
  camera->farClip = 50;
  Sun({0, 0, 1});
  // Ten wide and centred on x = -5, the box ends at x = 0 and leaves the right half of the picture
  // to the sky.
  Place(Engine::PrimitiveMesh::Box, {-5, 0, 10.5f}, NewMaterial(), {10, 20, 1});  // its face 10 ahead, on the left
  auto& depth = Add<RenderDepth>("shaders/effect_depth");
  // The wall's depth is 10 / 50 = 0.2. To the power 1 that is byte 51, to the power 0.5 it is
  // 0.447, byte 114. The sky's depth is 1, which no power changes.
  for (const float power : {1.0f, 0.5f}) {
    depth.depthPower = power;
    const Engine::Image frame = Frame();
    const int wall = Byte(std::pow(10.0 / 50.0, power));
    EXPECT_TRUE(Near(At(frame, width / 4, height / 2), {wall, wall, wall}, 3)) << power;
    EXPECT_TRUE(Near(At(frame, width * 3 / 4, height / 2), {255, 255, 255}, 2)) << "the sky is at the far plane";
  }
}

// All three effects sit on one camera here, and each must hold its values in a material of its
// own.
TEST_F(ScreenEffectTest, AtTheirDefaultsEachEffectGivesItsShaderOneForEveryValue) {
  auto& bsc = Add<RenderBSC>("shaders/effect_bsc");
  auto& depth = Add<RenderDepth>("shaders/effect_depth");
  auto& grey = Add<TestRenderImage>("shaders/effect_greyscale");
  harness.Step();
  for (const char* name : {"_Brightness", "_Saturation", "_Contrast"}) EXPECT_EQ(bsc.ScreenMat().GetFloat(name), 1);
  EXPECT_EQ(depth.ScreenMat().GetFloat("_DepthPower"), 1);
  EXPECT_EQ(grey.ScreenMat().GetFloat("_Luminosity"), 1);
}

TEST_F(ScreenEffectTest, DisablingDestroysTheMaterialAndTheNextUseMakesAFreshOne) {
  auto& bsc = Add<RenderBSC>("shaders/effect_bsc");
  bsc.brightness = 0.5f;
  harness.Step();
  // The reference turns false when its material is destroyed, which a raw pointer could not tell.
  const Engine::Ref<Engine::Material> first(&bsc.ScreenMat());
  bsc.SetEnabled(false);
  EXPECT_FALSE(first);
  EXPECT_TRUE(Near(Centre(), {204, 102, 51}, 2));
  bsc.SetEnabled(true);
  // The fresh material must be given the brightness again. If it kept the shader's own value, the
  // picture could come out right only by chance, so both the pixels and the stored value are
  // checked.
  EXPECT_TRUE(Near(Centre(), {102, 51, 26}, 2));
  EXPECT_EQ(bsc.ScreenMat().GetFloat("_Brightness"), 0.5f);
}

TEST_F(ScreenEffectTest, WithoutAShaderOrWithOneTheDeviceCannotDrawTheEffectSwitchesOffAndTheImagePasses) {
  auto& none = camera->GetSceneObject().AddComponent<RenderBSC>();
  // Brightness 0 would make the picture black if the effect still ran, so an unchanged background
  // proves that it was passed over.
  none.brightness = 0;
  EXPECT_TRUE(Near(Centre(), {204, 102, 51}, 2));
  // Asked only after a frame has been drawn, since drawing is what makes the effect find that it
  // has no shader.
  EXPECT_FALSE(none.Enabled());

  // The vertex part is valid and the fragment part uses an undeclared name, so the failure comes
  // from the fragment source, and the log is expected to name that source.
  auto broken = std::make_unique<Engine::Shader>(
      "broken.vert", "void main() { gl_Position = vec4(0.0); }\n", "broken.frag",
      "uniform float _Luminosity;\nout vec4 color;\nvoid main() { color = vec4(undeclared); }\n");
  auto& grey = camera->GetSceneObject().AddComponent<TestRenderImage>();
  grey.curShader = Engine::Ref<Engine::Shader>(broken.get());
  EXPECT_TRUE(Near(Centre(), {204, 102, 51}, 2));
  EXPECT_FALSE(grey.Enabled());
  EXPECT_TRUE(harness.Logged("broken.frag"));
  // A second frame shows that the image still passes once the effect is off, not just in the frame
  // in which it failed.
  EXPECT_TRUE(Near(Centre(), {204, 102, 51}, 2));

  // A shader known to fail is not even tried once the scene starts.
  auto& again = camera->GetSceneObject().AddComponent<TestRenderImage>();
  again.curShader = Engine::Ref<Engine::Shader>(broken.get());
  harness.Step();
  EXPECT_FALSE(again.Enabled());
}

}  // namespace
