// The resource assets as content authors them: a plant's fields and the visual that a growth value picks.
#include <gtest/gtest.h>

#include <filesystem>
#include <limits>
#include <stdexcept>
#include <string>

#include "arcade_idle/register_types.h"
#include "arcade_idle/resource/plant_resource_data.h"
#include "arcade_idle/resource/resource_visual_data.h"
#include "engine/scene/assets.h"
#include "tests/support/harness.h"

namespace {

using ArcadeIdle::Resource::PlantResourceData;
using ArcadeIdle::Resource::ResourceVisualData;

// Loads resource assets by name from the fixtures folder beside this source file and checks what
// they hand back. The constructor registers the game's types first, and each test then goes
// through Load and compares visuals by template name through NameOf. One test covers the visual
// set alone; the other covers a plant that holds several sets and picks one by variation index.
class ResourceAssetTest : public testing::Test {
 protected:
  ResourceAssetTest() : harness({.assets = std::filesystem::path(__FILE__).parent_path() / "fixtures"}) {
    ArcadeIdle::RegisterTypes(harness.App().Types());
  }
  template <typename T>
  T& Load(const std::string& name) {
    // The name must belong to an asset that loads as a T, because the result is dereferenced at
    // once.
    return *harness.App().GetAssets().Load<T>("data/" + name);
  }
  static std::string NameOf(const Engine::Ref<Engine::Template>& visual) { return visual ? visual->Name() : "none"; }

  Testing::Harness harness;
};

TEST_F(ResourceAssetTest, AGrowthValuePicksTheVisualOfItsShare) {
  const ResourceVisualData& visuals = Load<ResourceVisualData>("BerryBush");  // sprout, bush, tree
  // Three visuals split the range 0 to 1 evenly: 0.33 is still under a third and gives the sprout,
  // 0.34 is just over it and gives the bush. Values outside the range keep to the nearest end, and
  // NaN counts as the lowest.
  const struct {
    float value;
    const char* visual;
  } cases[] = {
      {0, "sprout"},  {0.33f, "sprout"}, {0.34f, "bush"},
      {0.5f, "bush"}, {0.9f, "tree"},    {1, "tree"},
      {7, "tree"},    {-0.5f, "sprout"}, {std::numeric_limits<float>::quiet_NaN(), "sprout"},
  };
  for (const auto& [value, visual] : cases) EXPECT_EQ(NameOf(visuals.GetVisual(value)), visual) << value;
  EXPECT_EQ(NameOf(Load<ResourceVisualData>("BerryEmpty").GetVisual(0.5f)), "none");
}

TEST_F(ResourceAssetTest, APlantReadsItsFieldsAndPicksFromTheVariationsVisuals) {
  const PlantResourceData& berry = Load<PlantResourceData>("Berry");
  EXPECT_EQ(berry.resourceId, 4);
  EXPECT_EQ(berry.unitPreviewObject->Name(), "sprout");
  EXPECT_EQ(berry.unitPrice, 2);
  EXPECT_EQ(berry.unitReductionPerHit, 1);
  EXPECT_EQ(berry.unitsPerResource, 3);
  EXPECT_EQ(NameOf(berry.GetVisual(0.5f, 0)), "bush");
  // Variation 1 is a valid index whose set yields no visual, whereas 2 and -1 lie outside the sets
  // and throw.
  EXPECT_EQ(NameOf(berry.GetVisual(0.5f, 1)), "none");
  EXPECT_THROW(berry.GetVisual(0.5f, 2), std::out_of_range);
  EXPECT_THROW(berry.GetVisual(0.5f, -1), std::out_of_range);

  // With no sets at all, even index 3 gives no visual instead of throwing.
  EXPECT_EQ(NameOf(Load<PlantResourceData>("Reed").GetVisual(0.5f, 3)), "none") << "no visual sets";
  harness.ExpectNoErrors();
}

}  // namespace
