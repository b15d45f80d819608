// Shop items as a player sees them: views drawn from each item's flags, the flags saved as one list beside the
// controller and found again after a restart.
#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "arcade_idle/register_types.h"
#include "arcade_idle/shop/item_data.h"
#include "arcade_idle/shop/item_entity.h"
#include "arcade_idle/shop/item_holder.h"
#include "arcade_idle/shop/item_holder_controller.h"
#include "engine/scene/application.h"
#include "engine/scene/assets.h"
#include "engine/scene/records.h"
#include "engine/ui/register_types.h"
#include "tests/support/harness.h"
#include "tests/support/temp_folder.h"

namespace ArcadeIdle::Shop {
// GoogleTest finds this through argument-dependent lookup, so it has to live in the namespace of
// ItemEntity. It makes a failed comparison of saved lists readable.
void PrintTo(const ItemEntity& entity, std::ostream* out) {
  *out << "{" << entity.id << ", locked " << entity.locked << ", achieved " << entity.achieved << "}";
}
}  // namespace ArcadeIdle::Shop

namespace {

using ArcadeIdle::Shop::ItemEntity;
using ArcadeIdle::Shop::ItemHolder;
using ArcadeIdle::Shop::ItemHolderController;
using Entities = std::vector<ItemEntity>;

/// Sword and Crown start locked and not achieved, though their files hold other current flags; Shield starts
/// unlocked and achieved. Sword's file carries an outdated id.
class Content final : public Testing::TempFolder {
 public:
  Content() {
    std::filesystem::create_directories(Path() / "data/items");
    std::filesystem::create_directories(Path() / "templates");
    Put("build.json", R"({"scenes": []})");
    // The tests expect the entity id Sword, not Blade, and Crown gets its id without any id field:
    // the id follows the asset's file name.
    Put("data/items/Sword.json", R"({"type": "ItemData", "id": "Blade", "lockedFromStart": true,
                                     "locked": false, "achieved": true})");
    Put("data/items/Shield.json", R"({"type": "ItemData", "lockedFromStart": false, "achievedFromStart": true,
                                      "locked": true})");
    Put("data/items/Crown.json", R"({"type": "ItemData", "lockedFromStart": true, "achieved": true})");
    // The holder refers to its image by the name of the child object that carries it, so the two
    // Preview strings must match.
    Put("templates/item_holder.json", R"({"name": "Item",
      "components": [{"type": "ItemHolder", "previewImage": "Preview"}],
      "children": [{"name": "Preview", "components": [{"type": "RectTransform"}, {"type": "Image"}]}]})");
  }
};

class ShopItems : public testing::Test {
 protected:
  // Must equal the key that Shop writes into the ItemsEntitySaver; otherwise Saved and the
  // prepared records would look at a different record than the saver does.
  static constexpr const char* key = "shop";

  ShopItems() : harness({.assets = content.Path()}) { Register(); }

  // Kept apart from the constructor because the types have to be registered again after a restart,
  // before a shop template is loaded.
  void Register() {
    Engine::RegisterUiTypes(harness.App().Types());
    ArcadeIdle::RegisterTypes(harness.App().Types());
  }
  // The content folder outlives the restart, but references to objects from before it must not be
  // used afterwards.
  void Restart() {
    harness.Restart();
    Register();
  }
  /// A shop over the named items beside its saver, which restores it in the next frame.
  ItemHolderController& Shop(const std::vector<std::string>& names) {
    // The items become part of the file name, so shops over different items do not overwrite each
    // other's template. Sword and Shield give templates/shop_Sword_Shield, with a list of
    // data/items/Sword and data/items/Shield.
    std::string path = "templates/shop";
    std::string list;
    for (const auto& name : names) {
      path += "_" + name;
      // The explicit std::string is needed: the conditional yields a plain character pointer,
      // which cannot be added to a string literal.
      list += std::string(list.empty() ? "" : ", ") + "\"data/items/" + name + "\"";
    }
    // The template has to be on disk before Load asks for it below. The holders' parent is given
    // by name and refers to the Views child.
    content.Put(path + ".json", R"({"name": "Shop", "components": [
      {"type": "ItemHolderController", "itemHolderTemplate": "templates/item_holder", "parent": "Views",
       "itemDatas": [)" + list + R"(]},
      {"type": "ItemsEntitySaver", "key": "shop"}],
      "children": [{"name": "Views"}]})");
    auto& app = harness.App();
    Engine::SceneObject& shop = app.Instantiate(app.GetAssets().Load<Engine::Template>(path)->Root());
    return *shop.GetComponent<ItemHolderController>();
  }
  // Reads the stored record, not the live shop, so it shows what a restart would find. It is empty
  // if nothing was saved.
  std::optional<Entities> Saved() { return Engine::LoadRecord<Entities>(harness.App(), key); }
  static Engine::Color Drawn(const ItemHolder& holder) { return holder.previewImage->color; }

  Content content;
  Testing::Harness harness;
};

// Brightness and alpha carry separate flags: 0 is locked and 1 unlocked for all three colour
// channels, while an alpha of 0.75 means not achieved and 1 achieved. The comparison is exact.
void ExpectDrawn(const Engine::Color& color, float rgb, float alpha, const std::string& what) {
  EXPECT_EQ(color.r, rgb) << what;
  EXPECT_EQ(color.g, rgb) << what;
  EXPECT_EQ(color.b, rgb) << what;
  EXPECT_EQ(color.a, alpha) << what;
}

TEST_F(ShopItems, ANewGameShowsTheStartFlagsAndEachChangeIsSavedAndFoundAgain) {
  ItemHolderController& shop = Shop({"Sword", "Shield"});
  harness.Step();
  ASSERT_EQ(shop.ItemHolders().size(), 2u);
  ItemHolder& sword = *shop.ItemHolders()[0];
  EXPECT_EQ(sword.GetSceneObject().Parent()->Name(), "Views");
  ExpectDrawn(Drawn(sword), 0, 0.75f, "locked, not achieved");
  ExpectDrawn(Drawn(*shop.ItemHolders()[1]), 1, 1, "unlocked, achieved");
  // The start flags are already stored after the first frame, before any change is made.
  EXPECT_EQ(Saved(), (Entities{{"Sword", true, false}, {"Shield", false, true}}));

  sword.Unlock();
  ExpectDrawn(Drawn(sword), 1, 0.75f, "unlocked");
  sword.Achieve();
  ExpectDrawn(Drawn(sword), 1, 1, "achieved");
  // The drawing changes at once, but the record is checked only after 1.1 seconds, which leaves
  // the saver that long to write.
  harness.StepSeconds(1.1f);
  EXPECT_EQ(Saved(), (Entities{{"Sword", false, true}, {"Shield", false, true}}));

  // Sword is the telling item here: its start flags would draw it black at 0.75, so full white can
  // only come from the record. Shield looks the same either way.
  Restart();
  ItemHolderController& again = Shop({"Sword", "Shield"});
  harness.Step();
  ExpectDrawn(Drawn(*again.ItemHolders()[0]), 1, 1, "restored");
  harness.ExpectNoErrors();
}

TEST_F(ShopItems, ASavedListGoesByPositionAndItemsMissingFromItTakeTheirStartFlags) {
  // Stored before the shop exists, because the saver restores in the shop's first frame.
  Engine::SaveRecord(harness.App(), key, Entities{{"Blade", false, true}});
  ItemHolderController& shop = Shop({"Sword", "Crown"});
  harness.Step();
  ExpectDrawn(Drawn(*shop.ItemHolders()[0]), 1, 1, "restored by position, whatever the id");
  ExpectDrawn(Drawn(*shop.ItemHolders()[1]), 0, 0.75f, "not in the list: start flags");
  // The restored flags are reported under the item's own id, so Blade is gone. Crown shows
  // achieved as false although its file says true, because the start flags replace the file's
  // current ones.
  EXPECT_EQ(shop.GetEntity(), (Entities{{"Sword", false, true}, {"Crown", true, false}}));
  harness.ExpectNoErrors();
}

// The two entries differ in their achieved flag, so an alpha of 0.75 proves that the single item
// took the first entry and not the last.
TEST_F(ShopItems, EntriesBeyondTheItemsAreIgnored) {
  Engine::SaveRecord(harness.App(), key, Entities{{"Sword", false, false}, {"Gone", false, true}});
  ItemHolderController& shop = Shop({"Sword"});
  harness.Step();
  ASSERT_EQ(shop.ItemHolders().size(), 1u);
  ExpectDrawn(Drawn(*shop.ItemHolders()[0]), 1, 0.75f, "first entry");
  harness.ExpectNoErrors();
}

}  // namespace
