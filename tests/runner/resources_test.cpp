// Runner resources: the single variant keeps one running value, the multiple one an amount per kind with a
// processor choosing what to show; sensors on the player's children take gains and drops from colliders tagged
// "Resource", once on contact or per second while the player stays; the demo shows the last update as one row.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/text.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/shape_colliders.h"
#include "engine/scene/application.h"
#include "engine/ui/canvas.h"
#include "engine/ui/register_types.h"
#include "runner/resources/demo_resource_visualizer.h"
#include "runner/resources/player_resource_multiple_resources.h"
#include "runner/resources/player_resource_single_resource.h"
#include "runner/resources/resource_drop.h"
#include "runner/resources/resource_gain_collectible.h"
#include "runner/resources/resource_trigger_drop.h"
#include "runner/resources/resource_trigger_drop_continuous.h"
#include "runner/resources/resource_trigger_gain.h"
#include "runner/resources/resource_ui.h"
#include "tests/runner/runner_fixture.h"
#include "tests/support/temp_folder.h"

namespace RunnerTesting {
namespace {

using Engine::Vector3;
using Ostwick::Runner::ResourceData;
using Ostwick::Runner::ResourceDrop;
using Ostwick::Runner::ResourceEntity;
using Ostwick::Runner::ResourceGainCollectible;

/// Two resource kinds, coins (id 1) and gems (id 2), a max processor and a row template.
struct ResourceContent {
  // Writes the asset folder that the application reads. The resource files give no name of their
  // own; the tests see them named as their files, "coins" and "gems".
  ResourceContent() {
    std::filesystem::create_directories(folder / "data");
    std::filesystem::create_directories(folder / "templates");
    folder.Put("build.json", R"({"scenes": []})");
    folder.Put("data/coins.json", R"({"type": "Ostwick.Runner.ResourceData", "id": 1})");
    folder.Put("data/gems.json", R"({"type": "Ostwick.Runner.ResourceData", "id": 2})");
    folder.Put("templates/spark.json", R"({"name": "Spark"})");
    folder.Put("data/max.json", R"({"type": "ResourceProcessor_Max"})");
    // The row's "image" and "value" name its two children, whose Image and Text the ResourceUI
    // then refers to.
    folder.Put("templates/row.json", R"({"name": "Row", "components": [
      {"type": "RectTransform"}, {"type": "ResourceUI", "image": "Icon", "value": "Amount"}],
      "children": [{"name": "Icon", "components": [{"type": "RectTransform"}, {"type": "Image"}]},
                   {"name": "Amount", "components": [{"type": "RectTransform"}, {"type": "Text"}]}]})");
  }
  Testing::TempFolder folder;
};

// The order of the bases matters: they are built from left to right, so the files exist before
// RunnerTest creates the application on them. Destruction runs the other way, and the folder
// outlives the application.
class ResourceTest : private ResourceContent, public RunnerTest {
 protected:
  ResourceTest() : RunnerTest(Testing::HarnessOptions{.assets = folder.Path()}) {
    // RunnerTest registers only the physics and runner types, while the row template also needs
    // Image, Text and RectTransform.
    Engine::RegisterUiTypes(App().Types());
  }

  // The name must be one of the files written above, since the loaded reference is dereferenced at
  // once.
  ResourceData& Kind(const std::string& name) { return *App().GetAssets().Load<ResourceData>("data/" + name); }

  /// A source of amount of kind on its own object.
  template <typename T>
  T& Source(ResourceData& kind, float amount, const Vector3& at = {0, 0, 0}, bool tagged = true) {
    Engine::SceneObject& object = harness.Object("Source");
    object.GetTransform().SetPosition(at);
    // The tag is what the sensors go by. A source made with tagged = false has the same collider
    // and amount, so a test can show that the tag alone decides.
    if (tagged) object.SetTag("Resource");
    object.AddComponent<Engine::BoxCollider>().isTrigger = true;
    T& source = object.AddComponent<T>();
    source.resourceData = kind;
    // The amount field has a different name in the two source types. With if constexpr only the
    // matching branch is compiled for T, so neither type needs the other's field.
    if constexpr (std::is_same_v<T, ResourceDrop>) {
      source.drop = amount;
    } else {
      source.gain = amount;
    }
    return source;
  }

  /// A player of the variant P with all three sensors on a child that a kinematic body carries, far from
  /// everything until moved.
  template <typename P>
  P& Player() {
    Engine::SceneObject& player = harness.Object("Player");
    player.GetTransform().SetPosition({0, 0, -50});
    // The tests move the player by setting its position. The body sits on the parent, and the
    // sensor's trigger collider on the child moves with it.
    player.AddComponent<Engine::Rigidbody>().isKinematic = true;
    P& resource = player.AddComponent<P>();
    Engine::SceneObject& sensor = harness.Object("Sensor", &player);
    auto& shape = sensor.AddComponent<Engine::SphereCollider>();
    shape.isTrigger = true;
    shape.radius = 0.3f;
    sensor.AddComponent<Ostwick::Runner::ResourceTriggerGain>();
    sensor.AddComponent<Ostwick::Runner::ResourceTriggerDrop>();
    sensor.AddComponent<Ostwick::Runner::ResourceTriggerDropContinuous>();
    return resource;
  }

  // Values in the order the listener hears them. Each test gets a fresh fixture, so the list
  // starts empty.
  std::vector<float> updates;
};

// All kinds share one running value: 0 + 1.5 coins + 2 gems - 4 coins gives 1.5, 3.5 and -0.5.
// Only the id in the update follows the kind of the source.
TEST_F(ResourceTest, TheSingleValueAddsGainsAndTakesDropsBelowZero) {
  auto& player = Player<Ostwick::Runner::PlayerResource_SingleResource>();
  player.OnResourceUpdated.Add([&](const ResourceData& data, const ResourceEntity& entity) {
    EXPECT_EQ(entity.id, data.Id());
    updates.push_back(entity.Value());
  });
  // The sources are handed over directly, without contact or a frame, so the listener must be
  // called within GainResource and DropResource themselves.
  player.GainResource(Source<ResourceGainCollectible>(Kind("coins"), 1.5f));
  player.GainResource(Source<ResourceGainCollectible>(Kind("gems"), 2));
  player.DropResource(Source<ResourceDrop>(Kind("coins"), 4));
  EXPECT_EQ(updates, (std::vector<float>{1.5f, 3.5f, -0.5f}));
  EXPECT_FLOAT_EQ(player.CurrentValue(), -0.5f);
  // -0.5 becomes 0 as an integer; rounding down would give -1.
  EXPECT_EQ(player.CurrentValueInt(), 0);
}

// Each change updates the amount of its kind, then the processor picks the kind to show. Coins 3
// is the largest, then gems 5; dropping 6 gems leaves -1, gems are forgotten, and coins 3 comes
// back.
TEST_F(ResourceTest, TheMultipleVariantShowsTheLargestKindAndForgetsOneBelowZero) {
  auto& player = Player<Ostwick::Runner::PlayerResource_MultipleResources>();
  // The processor is set before the first gain, because without one nothing is counted.
  player.resourceProcessorBase = App().GetAssets().Load<Ostwick::Runner::ResourceProcessorBase>("data/max");
  std::vector<std::string> shown;
  player.OnResourceUpdated.Add([&](const ResourceData& data, const ResourceEntity& entity) {
    shown.push_back(data.Name() + " " + Engine::FormatFloat(entity.Value()));
  });
  ResourceData& a = Kind("coins");
  ResourceData& b = Kind("gems");
  player.GainResource(Source<ResourceGainCollectible>(a, 3));
  player.GainResource(Source<ResourceGainCollectible>(b, 5));
  player.DropResource(Source<ResourceDrop>(b, 6));
  EXPECT_EQ(shown, (std::vector<std::string>{"coins 3", "gems 5", "coins 3"}));
  EXPECT_EQ(player.ResourceDatasCollected().size(), 1u) << "gems fell to -1 and are forgotten";

  player.DropResource(Source<ResourceDrop>(b, 1));
  EXPECT_EQ(player.ResourceEntitiesCollected().size(), 1u) << "a drop of a kind not collected is ignored";
  // 3 - 3 = 0 is not below zero, so the kind stays in the list, unlike the gems above.
  player.DropResource(Source<ResourceDrop>(a, 3));
  ASSERT_EQ(player.ResourceEntitiesCollected().size(), 1u) << "coins at 0 are kept";
  EXPECT_EQ(player.ResourceEntitiesCollected()[0].Value(), 0);
  // Three updates were heard before the last two drops. The drop to 0 adds none, so the fourth
  // comes from the ignored gems drop: it changes no amount but still reports the kind on show.
  EXPECT_EQ(shown.size(), 4u) << "nothing above 0 to show: no update";
  EXPECT_FALSE(player.GetResourceEntity());
  harness.ExpectNoErrors();
}

TEST_F(ResourceTest, TheMultipleVariantWithoutItsProcessorLogsOnceAndCountsNothing) {
  auto& player = Player<Ostwick::Runner::PlayerResource_MultipleResources>();
  // The frame lets the components start, so the single error counted below covers both the start
  // and the gain after it.
  harness.Step();
  player.GainResource(Source<ResourceGainCollectible>(Kind("coins"), 3));
  EXPECT_TRUE(player.ResourceEntitiesCollected().empty());
  EXPECT_EQ(App().GetLog().Count(Engine::LogLevel::Error), 1);
}

// The walk passes a coin at z = 2, spikes at z = 4 and an untagged source at z = 6. The value ends
// at 2 - 0.5 = 1.5; had the untagged one counted, it would be 101.5.
TEST_F(ResourceTest, SensorsTakeTaggedCollectiblesAndDropsOnceOnContact) {
  auto& player = Player<Ostwick::Runner::PlayerResource_SingleResource>();
  auto& coin = Source<ResourceGainCollectible>(Kind("coins"), 2, {0, 0, 2});
  coin.destroyOnCollect = true;
  coin.collectEffect = App().GetAssets().Load<Engine::Template>("templates/spark");
  // Held apart from the component, so that the test can tell after the walk that the object is
  // destroyed.
  const Engine::Ref<Engine::SceneObject> coinObject(coin.GetSceneObject());
  auto& spikes = Source<ResourceDrop>(Kind("coins"), 0.5f, {0, 0, 4});
  Source<ResourceGainCollectible>(Kind("coins"), 100, {0, 0, 6}, false);  // not tagged
  int gained = 0;
  int dropped = 0;
  player.GetSceneObject().Find("Sensor")->GetComponent<Ostwick::Runner::ResourceTriggerGain>()->onResourceGained.Add(
      [&](ResourceGainCollectible&) { ++gained; });
  spikes.onResourceDropped.Add([&] { ++dropped; });
  // A frame must pass before the sensors are checked, since the player wakes them when it starts.
  // It is still at z = -50, out of reach of every source.
  harness.Step();
  auto& gainSensor = *player.GetSceneObject().Find("Sensor")->GetComponent<Ostwick::Runner::ResourceTriggerGain>();
  EXPECT_TRUE(gainSensor.IsActive()) << "woken by the player at the start";
  EXPECT_EQ(gainSensor.PlayerResource().Get(), &player);

  // A move of 0.05 a step is small against the sensor's width of 0.6, so no source is jumped over.
  // Each source stays in contact for many steps, which makes the counts of 1 prove that only the
  // first contact takes effect.
  for (float z = -1; z < 8; z += 0.05f) {
    player.GetTransform().SetPosition({0, 0, z});
    harness.Step();
  }
  EXPECT_EQ(gained, 1);
  EXPECT_FALSE(coinObject) << "destroyed once collected";
  Engine::SceneObject* spark = harness.Scene().Find("Spark");
  ASSERT_NE(spark, nullptr) << "the collect effect";
  // The effect appears where the coin was, not at the player, who has walked on to about z = 8.
  EXPECT_EQ(spark->GetTransform().Position(), Vector3(0, 0, 2));
  EXPECT_EQ(dropped, 1);
  EXPECT_FLOAT_EQ(player.CurrentValue(), 1.5f);
  player.Stop();
  EXPECT_FALSE(gainSensor.IsActive());
  harness.ExpectNoErrors();
}

// Both drops are entered together, but only one is active at a time. At 1 a second and steps of
// 0.02, each step takes 0.02, so the most of 1 is used up after 50 steps and the other two seconds
// in contact take nothing.
TEST_F(ResourceTest, AContinuousDropTakesItsRatePerSecondAndNoMoreThanItsMostInAll) {
  auto& player = Player<Ostwick::Runner::PlayerResource_SingleResource>();
  auto& acid = Source<ResourceDrop>(Kind("coins"), 1, {0, 0, 0});
  // This is also the amount left: each step takes from it, which is why MaxDrop() reads 0 at the
  // end.
  acid.maxDrop = 1;
  auto& farther = Source<ResourceDrop>(Kind("gems"), 5, {0, 0, 0.4f});
  farther.maxDrop = 5;
  auto& sensor =
      *player.GetSceneObject().Find("Sensor")->GetComponent<Ostwick::Runner::ResourceTriggerDropContinuous>();
  std::vector<std::string> events;
  sensor.onDropStart.Add([&](ResourceDrop& d) { events.push_back("start " + d.GetResourceData()->Name()); });
  sensor.onDropEnd.Add([&](ResourceDrop& d) { events.push_back("end " + d.GetResourceData()->Name()); });
  int dropping = 0;
  sensor.onDropping.Add([&](ResourceDrop&) { ++dropping; });
  // Only the continuous sensor: the contact one would take both drops once more.
  App().Destroy(*sensor.GetSceneObject().GetComponent<Ostwick::Runner::ResourceTriggerDrop>());
  // The sensor starts out of reach, so the contact below is a real entry.
  harness.Step();
  player.GetTransform().SetPosition({0, 0, 0});  // into both; the nearer one is active
  harness.StepSeconds(3);

  EXPECT_EQ(dropping, 50) << "one second of steps of 0.02";
  // Any share taken by the farther drop, 5 a second, would push the shared value well below -1.
  EXPECT_NEAR(player.CurrentValue(), -1, 1e-4f) << "1 a second, at most 1";
  EXPECT_EQ(acid.MaxDrop(), 0);
  EXPECT_EQ(farther.MaxDrop(), 5) << "never active: the first is nearer";
  EXPECT_EQ(events, (std::vector<std::string>{"start coins", "end coins"}));
  int lines = 0;
  for (const auto& line : App().GetLog().Lines()) lines += line.text == "Dropping coins..." ? 1 : 0;
  EXPECT_EQ(lines, 50);

  // Out and back into both: the active drop, entered again, ends and starts again; the farther is still ignored.
  player.GetTransform().SetPosition({0, 0, -50});
  // A few physics steps outside let the contact end before the player goes back in.
  harness.StepSeconds(0.1f);
  player.GetTransform().SetPosition({0, 0, 0});
  harness.StepSeconds(0.1f);
  // The drop is announced again on the new entry although nothing is left in it. A listener to
  // onDropStart cannot take it for granted that onDropping follows.
  EXPECT_EQ(events, (std::vector<std::string>{"start coins", "end coins", "end coins", "start coins"}));
  EXPECT_EQ(dropping, 50) << "spent";
  harness.ExpectNoErrors();
}

TEST_F(ResourceTest, TheDemoShowsOnlyTheLastUpdateAsARow) {
  Engine::SceneObject& canvas = harness.Object("Canvas");
  canvas.AddComponent<Engine::Canvas>();
  auto& player = Player<Ostwick::Runner::PlayerResource_SingleResource>();
  auto& demo = harness.Object("Rows", &canvas).AddComponent<Ostwick::Runner::Demo_ResourceVisualizer>();
  demo.resourceUITemplate = App().GetAssets().Load<Engine::Template>("templates/row");
  demo.playerResource = player;
  // The template and the player are set after the component was added. Switching it off and on
  // runs its enabling again with both in place, before the first gain.
  demo.SetEnabled(false);
  demo.SetEnabled(true);
  player.GainResource(Source<ResourceGainCollectible>(Kind("coins"), 1.25f));
  // The second gain makes the value 1.25 + 2 = 3.25, and its row replaces the one for 1.25 instead
  // of joining it.
  player.GainResource(Source<ResourceGainCollectible>(Kind("coins"), 2));
  // The children are counted after a frame, when the replaced row has had time to go.
  harness.Step();
  ASSERT_EQ(demo.AddedResourceUIs().size(), 1u);
  EXPECT_EQ(demo.GetSceneObject().ChildCount(), 1u) << "the earlier row is gone";
  EXPECT_EQ(demo.AddedResourceUIs()[0]->value->text, "3.25");
  harness.ExpectNoErrors();
}

}  // namespace
}  // namespace RunnerTesting
