// The shell's vector, number and layer-mask helpers give fixed results, layer 31 included.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/scene/application.h"
#include "shell/math/formations.h"
#include "shell/math/layer_mask_extension.h"
#include "shell/math/maths_utils.h"
#include "shell/math/transform_utils.h"
#include "shell/math/vector3_extensions.h"
#include "tests/support/harness.h"

namespace {

using Engine::Vector3;
using Strings = std::vector<std::string>;

// Compares the shell's maths helpers with results worked out by hand: slots on a circle, remapping
// and rotation, and conversions between layer names, numbers and bit masks. ExpectNear allows a
// small error per component, because values that pass through sine and cosine miss the exact
// result by rounding. The circle and number tests need no application, while the mask tests share
// a fixture whose harness supplies the layer names they look up.
void ExpectNear(const Vector3& actual, const Vector3& expected) {
  EXPECT_NEAR(actual.x, expected.x, 1e-4f);
  EXPECT_NEAR(actual.y, expected.y, 1e-4f);
  EXPECT_NEAR(actual.z, expected.z, 1e-4f);
}

TEST(Formations, FourPointsStartAQuarterTurnPastTheNegativeXAxis) {
  // Radius 2, four slots, the whole circle and no offset. With x = 1 + 2·cos and z = -2 + 2·sin,
  // the first angle gives x = 1 and z = -4, and y stays that of the centre.
  const auto points = Ostwick::Formations().GetCirclePositionsAround({1, 5, -2}, 2, 4, 1, 0);
  ASSERT_EQ(points.size(), 4u);
  // At 3π/2, 2π, 5π/2 and 3π from the x axis, on the circle's plane through the centre.
  ExpectNear(points[0], {1, 5, -4});
  ExpectNear(points[1], {3, 5, -2});
  ExpectNear(points[2], {1, 5, 0});
  ExpectNear(points[3], {-1, 5, -2});
}

TEST(Formations, TheOffsetAndTheArcChooseWhichSlotsAreListed) {
  Ostwick::Formations formations;
  EXPECT_TRUE(formations.GetCirclePositionsAround({}, 1, 0, 1, 0).empty());
  // An offset of 0.5 skips the first three of six slots. The ones left keep their places, so
  // half[0] equals whole[3].
  const auto half = formations.GetCirclePositionsAround({}, 1, 6, 1, 0.5f);
  const auto whole = formations.GetCirclePositionsAround({}, 1, 6, 1, 0);
  ASSERT_EQ(half.size(), 3u);
  for (std::size_t i = 0; i < half.size(); ++i) ExpectNear(half[i], whole[i + 3]);
  // The count belongs to the arc, not to the circle: three slots on half of it make 3 / 0.5 = 6 in
  // all.
  EXPECT_EQ(formations.GetCirclePositionsAround({}, 1, 3, 0.5f, 0).size(), 6u) << "3 slots on each half";
  EXPECT_TRUE(formations.GetCirclePositionsAround({}, 1, 4, 1, 1).empty());
}

TEST(Helpers, RemapWithYAndRotateAngleX) {
  // 5 lies halfway through 0 to 10, so the result is 100 + 0.5 · 100 = 150. In the same way -5
  // gives 100 - 0.5 · 100 = 50, and in the falling range (2 - 4) / (0 - 4) = 0.5.
  EXPECT_FLOAT_EQ(Ostwick::MathsUtils::Remap(5, 0, 10, 100, 200), 150);
  EXPECT_FLOAT_EQ(Ostwick::MathsUtils::Remap(-5, 0, 10, 100, 200), 50) << "not clamped";
  EXPECT_FLOAT_EQ(Ostwick::MathsUtils::Remap(2, 4, 0, 0, 1), 0.5f) << "a falling source range";

  EXPECT_EQ(Ostwick::TransformUtils::WithY({-3, 1, 0}, 7), Vector3(-3, 7, 0));
  EXPECT_EQ(Ostwick::TransformUtils::WithY({0, -1, -9}, -2), Vector3(0, -2, -9));

  // The x part is dropped even for a zero angle. The others follow y·cos + z·sin and z·cos -
  // y·sin, so a quarter turn takes y = 1 to z = -1 and z = 2 to y = 2.
  EXPECT_EQ(Vector3Extensions::RotateAngleX({5, 0, 1}, 0), Vector3(0, 0, 1));
  ExpectNear(Vector3Extensions::RotateAngleX({5, 1, 0}, Engine::Math::Pi / 2), {0, 0, -1});
  ExpectNear(Vector3Extensions::RotateAngleX({5, 0, 2}, Engine::Math::Pi / 2), {0, 2, 0});
}

// Gives the mask tests three special layers: 3 has an empty name and must be skipped when a mask
// is read back, 9 is an ordinary named layer, and 31 is the sign bit of an int mask.
class LayerMasks : public ::testing::Test {
 protected:
  LayerMasks() {
    auto& layers = harness.App().GetLayers();
    layers.SetName(3, "");
    layers.SetName(9, "Walkable");
    layers.SetName(31, "Top");
  }
  Testing::Harness harness;
};

TEST_F(LayerMasks, NamesAndNumbersMakeTheSameMasks) {
  using namespace LayerMaskExtension;
  EXPECT_EQ(NamesToMask({"Default", "Water"}), 0b10001);
  EXPECT_EQ(Create(Strings{"Walkable"}), 1 << 9);
  // Layer 31 makes the mask a negative int, hence the expected value is written as unsigned and
  // cast.
  EXPECT_EQ(NamesToMask({"Top"}), static_cast<int>(0x80000000u));
  EXPECT_EQ(LayerNumbersToMask({0, 4}), 0b10001);
  EXPECT_EQ(Create(std::vector<int>{33}), 0b10) << "the number is taken modulo 32";
  // The modulo has to wrap upwards, from -1 to layer 31; the C++ remainder -1 % 32 would be -1 and
  // no valid shift.
  EXPECT_EQ(LayerNumbersToMask({-1}), static_cast<int>(0x80000000u));
  EXPECT_EQ(Inverse(0), -1);
  EXPECT_EQ(AddToMask(1, {"Walkable", "Default"}), 1 | (1 << 9));
  EXPECT_EQ(RemoveFromMask(1 | (1 << 9), {"Walkable"}), 1);
  // Removing clears bits and does not toggle them: an exclusive or would switch layers 4 and 9 on
  // here.
  EXPECT_EQ(RemoveFromMask(0b100, {"Walkable", "Water"}), 0b100) << "unchanged without those layers";
  harness.ExpectNoErrors();
}

TEST_F(LayerMasks, AnUnknownNameIsAnErrorAndSetsNoBit) {
  using namespace LayerMaskExtension;
  EXPECT_EQ(NamesToMask({"Water", "Lava"}), 1 << 4);
  EXPECT_TRUE(harness.Logged("Lava"));
  EXPECT_EQ(AddToMask(0, {"Lava"}), 0);
  // If a failed lookup gave -1 and that were wrapped like a layer number, bit 31 would be cleared;
  // starting from all ones makes such a slip visible.
  EXPECT_EQ(RemoveFromMask(-1, {"Lava"}), -1);
}

TEST_F(LayerMasks, MasksReadBackAsNamesInLayerOrderSkippingUnnamedLayers) {
  using namespace LayerMaskExtension;
  // Layer 3 is in the mask but has no name, so it leaves neither an empty entry nor a doubled
  // separator.
  const int mask = (1 << 0) | (1 << 3) | (1 << 5);
  EXPECT_EQ(MaskToNames(mask), (Strings{"Default", "UI"}));
  EXPECT_EQ(MaskToString(mask), "Default, UI");
  EXPECT_EQ(MaskToString(mask | static_cast<int>(0x80000000u), "|"), "Default|UI|Top");
  EXPECT_EQ(MaskToString(0), "");
}

TEST_F(LayerMasks, AnObjectIsInAMaskThatHoldsItsLayerLayer31Too) {
  using namespace LayerMaskExtension;
  Engine::SceneObject& object = harness.Object();
  // For layer 31 the bit itself is negative as an int, so a membership test written as "greater
  // than zero" would pass for 30 and fail for 31.
  for (const int layer : {0, 9, 30, 31}) {
    object.SetLayer(layer);
    EXPECT_TRUE(IsInLayerMask(object, LayerNumbersToMask({layer}))) << layer;
    EXPECT_TRUE(IsInLayerMask(object, -1)) << layer;
    EXPECT_FALSE(IsInLayerMask(object, Inverse(LayerNumbersToMask({layer})))) << layer;
  }
}

}  // namespace
