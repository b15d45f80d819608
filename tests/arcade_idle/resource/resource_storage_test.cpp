// A resource storage as its callers see it: amounts that never stay below zero, listeners that get the new table
// before the save request, and amounts that come back by resource id after a restart.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <limits>
#include <string>
#include <utility>
#include <vector>

#include "arcade_idle/register_types.h"
#include "arcade_idle/resource/resource_storage_base.h"
#include "arcade_idle/resource/resources_entity_saver.h"
#include "engine/scene/assets.h"
#include "engine/scene/records.h"
#include "tests/support/harness.h"

namespace {

using ArcadeIdle::Resource::ResourceData;
using ArcadeIdle::Resource::ResourceEntity;
using ArcadeIdle::Resource::ResourceStorageBase;
using ArcadeIdle::Resource::ResourceTable;

/// Lets a test author the possible resources, as content does.
class Storage final : public ResourceStorageBase {
 public:
  using ResourceStorageBase::possibleResources;
};

// The saver writes under this key, and the tests read and delete the record by it.
constexpr const char* key = "storage";

class ResourceStorageTest : public testing::Test {
 protected:
  // The content folder is found from this source file's own path, so the sources must be present
  // where the test runs.
  ResourceStorageTest() : harness({.assets = std::filesystem::path(__FILE__).parent_path() / "fixtures"}) {
    Register();
  }

  // Types are registered with the app, so they are registered again after a restart. Tests make a
  // new storage afterwards instead of using references from before.
  void Restart() {
    harness.Restart();
    Register();
  }

  ResourceData& Resource(const std::string& name) {
    return *harness.App().GetAssets().Load<ResourceData>("data/" + name);
  }

  /// A storage of possible resources with its saver; it starts with the next frame.
  Storage& MakeStorage(const std::vector<std::string>& possible) {
    Engine::SceneObject& object = harness.Object("Player");
    // The object stays inactive while it is put together, so the possible resources and the key
    // are set before the storage and its saver start.
    object.SetActive(false);
    auto& storage = object.AddComponent<Storage>();
    for (const std::string& name : possible) storage.possibleResources.emplace_back(Resource(name));
    object.AddComponent<ArcadeIdle::Resource::ResourcesEntitySaver>().key = key;
    object.SetActive(true);
    return storage;
  }

  /// The table as (resource name, amount), in its order.
  static std::vector<std::pair<std::string, float>> AmountsOf(const ResourceTable& table) {
    // Pairs are kept in table order, so comparing two lists checks the order of the resources as
    // well as their amounts.
    std::vector<std::pair<std::string, float>> amounts;
    for (const auto& [resource, amount] : table) amounts.emplace_back(resource->Name(), amount);
    return amounts;
  }

  Testing::Harness harness;

 private:
  void Register() { ArcadeIdle::RegisterTypes(harness.App().Types()); }
};

using Amounts = std::vector<std::pair<std::string, float>>;

TEST_F(ResourceStorageTest, ListenersGetTheClampedNewTableBeforeTheSaveRequest) {
  // The plain base has no possible resources set here, yet it takes any resource given to
  // GainResource; that list matters when ids are turned back into resources.
  auto& storage = harness.Object("Storage").AddComponent<ResourceStorageBase>();
  std::vector<std::string> heard;
  storage.OnResourceUpdated.Add([&](const ResourceTable& table) {
    // The storage already holds the new amounts when listeners run, so a listener may read either
    // the argument or the storage.
    EXPECT_EQ(table, storage.Resources()) << "the table of this update";
    for (const auto& [name, amount] : AmountsOf(table)) heard.push_back(name + " " + std::to_string(amount));
  });
  storage.SetOnSave([&] { heard.emplace_back("save"); });

  storage.GainResource(Resource("Wood"), 3);
  // 3 - 5 = -2 is stored as 0.
  storage.GainResource(Resource("Wood"), -5);
  // A loss of a resource not yet held still adds an entry, at 0. This update therefore lists Wood
  // and Stone, followed by one save.
  storage.GainResource(Resource("Stone"), -1);
  EXPECT_EQ(heard, (std::vector<std::string>{"Wood 3.000000", "save", "Wood 0.000000", "save", "Wood 0.000000",
                                             "Stone 0.000000", "save"}));
  EXPECT_EQ(storage.Resources().Amount(Resource("Wood")), 0);
}

TEST_F(ResourceStorageTest, AnAmountThatIsNotANumberBecomesZero) {
  auto& storage = harness.Object("Storage").AddComponent<ResourceStorageBase>();
  // NaN compares false with any number, so a simple "below zero" test would let it through; it has
  // to end up as 0 too.
  storage.GainResource(Resource("Wood"), std::numeric_limits<float>::quiet_NaN());
  EXPECT_EQ(storage.Resources().Find(Resource("Wood")), 0.0f);

  int updates = 0;
  storage.OnResourceUpdated.Add([&](const ResourceTable&) { ++updates; });
  // The new table replaces the old one, so Wood is gone, and its amounts are clamped as well: Gold
  // goes from -2 to 0.
  storage.SetResources(ResourceTable{{Resource("Gold"), -2}, {Resource("Stone"), 1.5f}});
  EXPECT_EQ(AmountsOf(storage.Resources()), (Amounts{{"Gold", 0}, {"Stone", 1.5f}}));
  EXPECT_EQ(updates, 0) << "replacing the table tells nobody";
}

TEST_F(ResourceStorageTest, AmountsComeBackByIdAfterARestart) {
  struct Case {
    std::vector<std::string> possibleAfter;
    Amounts restored;
  };
  const Case cases[] = {
      {{"Stone", "Gold", "Wood"}, {{"Wood", 2.5f}, {"Stone", 0}}},
      {{"Wood", "Gold"}, {{"Wood", 2.5f}}},  // a saved id that no possible resource has is skipped
  };
  for (const Case& c : cases) {
    Storage& before = MakeStorage({"Wood", "Stone"});
    // The storage starts in this frame; the gains come after it, so the start can't overwrite
    // them.
    harness.Step();
    before.GainResource(Resource("Wood"), 2.5f);
    // Gaining 0 still makes an entry, which is saved and comes back as Stone 0 in the first case.
    before.GainResource(Resource("Stone"), 0);
    Restart();
    Storage& after = MakeStorage(c.possibleAfter);
    std::vector<Amounts> heard;
    // The restore happens when the storage starts in the next frame, so the listener must be added
    // before that step to hear it.
    after.OnResourceUpdated.Add([&](const ResourceTable& table) { heard.push_back(AmountsOf(table)); });
    harness.Step();
    EXPECT_EQ(AmountsOf(after.Resources()), c.restored) << c.possibleAfter.size() << " possible";
    EXPECT_EQ(heard, std::vector<Amounts>{c.restored}) << "one update for the restore";
    // Without this the next case would start from the amounts saved in this one.
    harness.App().Records().Delete(key);
    Restart();
  }
  harness.ExpectNoErrors();
}

TEST_F(ResourceStorageTest, TheFirstRecordHoldsTheAmountsOfTheStart) {
  MakeStorage({"Wood"});
  harness.Step();
  // The record exists after the first frame though nothing was gained, and it is empty because
  // possible resources get no entry by themselves.
  const auto record = Engine::LoadRecord<std::vector<ResourceEntity>>(harness.App(), key);
  ASSERT_TRUE(record);
  EXPECT_TRUE(record->empty());
}

TEST_F(ResourceStorageTest, ARestoredResourceAlreadyHeldTakesTheSavedAmountAndAddingAddsIt) {
  Storage& storage = MakeStorage({"Wood", "Stone"});
  harness.Step();
  storage.GainResource(Resource("Wood"), 1);
  // Setting replaces the amount, so Wood goes from 1 to 4, not 5, and Stone is added with 1.
  storage.SetEntity({{1, 4}, {2, 1}});
  EXPECT_EQ(AmountsOf(storage.Resources()), (Amounts{{"Wood", 4}, {"Stone", 1}}));
  // Adding sums and then clamps: Stone is 1 + 2 = 3 and Wood 4 - 6 = -2, kept as 0. Id 3 belongs
  // to neither possible resource and is skipped.
  storage.AddEntity({{2, 2}, {3, 9}, {1, -6}});
  EXPECT_EQ(AmountsOf(storage.Resources()), (Amounts{{"Wood", 0}, {"Stone", 3}}));
  EXPECT_EQ(storage.GetEntity(), (std::vector<ResourceEntity>{{1, 0}, {2, 3}}));
  // The default is the table as it stands now, not an empty one.
  EXPECT_EQ(storage.GetEntityDefault(), storage.GetEntity());
}

TEST_F(ResourceStorageTest, LogsOneLinePerResource) {
  auto& storage = harness.Object("Storage").AddComponent<ResourceStorageBase>();
  storage.GainResource(Resource("Wood"), 2.5f);
  storage.GainResource(Resource("Gold"), 7);
  // Clears earlier lines so that the count of two covers LogResources alone.
  harness.App().GetLog().Clear();
  storage.LogResources();
  const auto& lines = harness.App().GetLog().Lines();
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0].text, "Wood: 2.5");
  EXPECT_EQ(lines[1].text, "Gold: 7");
}

}  // namespace
