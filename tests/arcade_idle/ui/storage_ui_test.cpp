// The storage panel on a real storage and a row template from content: one row per resource in table order,
// showing whole units in the short number form; rows are never removed, and only an empty table hides the panel.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "arcade_idle/register_types.h"
#include "arcade_idle/resource/resource_data.h"
#include "arcade_idle/resource/resource_storage_base.h"
#include "arcade_idle/ui/resource_panel_ui.h"
#include "arcade_idle/ui/storage_ui_base.h"
#include "engine/graphics/texture.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/register_types.h"
#include "modules/injection/injector.h"
#include "modules/injection/scene_context.h"
#include "tests/support/harness.h"
#include "tests/support/temp_folder.h"

namespace {

using ArcadeIdle::Player::ResourcePanelUI;
using ArcadeIdle::Player::StorageUIBase;
using ArcadeIdle::Resource::ResourceData;
using Rows = std::vector<std::string>;

// Builds a live storage panel and checks the rows it shows as the stored amounts change. Content
// writes the row template to a temporary folder; the fixture loads it, binds the storage in the
// scene's container and only then activates the UI. Tests then change the storage and read the
// rows back through Shown without stepping a frame, so they rely on the panel updating within the
// call that changes the amount.
class Content final : public Testing::TempFolder {
 public:
  Content() {
    std::filesystem::create_directories(Path() / "templates");
    Put("build.json", R"({"scenes": []})");
    // The values of previewImg and amountText refer to the children by name, so renaming a child
    // means changing them too.
    Put("templates/row.json", R"({"name": "Row",
      "components": [{"type": "ResourcePanelUI", "previewImg": "Icon", "amountText": "Amount"}],
      "children": [{"name": "Icon", "components": [{"type": "Image"}]},
                   {"name": "Amount", "components": [{"type": "Text"}]}]})");
  }
};

class StorageUITest : public ::testing::Test {
 protected:
  StorageUITest() {
    auto& types = harness.App().Types();
    Engine::RegisterUiTypes(types);
    ArcadeIdle::RegisterTypes(types);
    Injection::Injector& injector = harness.App().Service<Injection::Injector>();
    // The scene's context, with no installers, makes the scene's container.
    harness.Object("Context").AddComponent<Injection::SceneContext>();
    // The result is dereferenced without a check, so the context has to be added before this line.
    Injection::Container& container = *injector.ContainerOf(harness.Scene());
    storage = &harness.Object("Player").AddComponent<ArcadeIdle::Resource::ResourceStorageBase>();
    // Bound while the UI does not exist yet, so the storage is there to be injected when the UI
    // becomes active.
    container.Bind<ArcadeIdle::Resource::ResourceStorageBase>().ToInstance(*storage);
    // The panel is a separate object from the one holding the UI component. Hiding it therefore
    // leaves the component active, able to show it again at a later gain.
    panel = &harness.Object("Panel");
    Engine::SceneObject& object = harness.Object("StorageUI");
    // Kept inactive until the panel and the template are assigned.
    object.SetActive(false);
    ui = &object.AddComponent<StorageUIBase>();
    ui->resourcesPanel = &panel->AddComponent<Engine::RectTransform>();
    ui->resourcePanelUITemplate = harness.App().GetAssets().Load<Engine::Template>("templates/row");
    object.SetActive(true);
    wood = Resource(1);
    ore = Resource(2);
    harness.Step();
  }

 public:
  // Ends the run while the assets made here still exist.
  ~StorageUITest() override { harness.Quit(); }

 protected:
  std::unique_ptr<ResourceData> Resource(int id) {
    auto resource = std::make_unique<ResourceData>();
    resource->resourceId = id;
    // The resource only borrows the sprite. The vector holds pointers, so its growth does not move
    // the textures handed out earlier.
    resource->unitPreviewSprite =
        sprites.emplace_back(std::make_unique<Engine::Texture>(1, 1, std::vector<std::uint8_t>{255, 255, 255, 255}))
            .get();
    return resource;
  }
  /// The panel's rows in child order, as "id: text".
  Rows Shown() const {
    Rows rows;
    for (Engine::SceneObject* child : panel->Children()) {
      // The component is used without a null check, so whatever is put under the panel has to be a
      // row.
      const auto* row = child->GetComponent<ResourcePanelUI>();
      // Makes each call to Shown check the icons as well as the text.
      EXPECT_EQ(row->previewImg->sprite, row->GetResourceData()->unitPreviewSprite);
      rows.push_back(std::to_string(row->GetResourceData()->resourceId) + ": " + row->amountText->text);
    }
    return rows;
  }

  // Declared before the harness, which takes this folder's path in its initialiser and is
  // destroyed before the folder is.
  Content content;
  Testing::Harness harness{Testing::HarnessOptions{.assets = content.Path()}};
  std::vector<std::unique_ptr<Engine::Texture>> sprites;
  std::unique_ptr<ResourceData> wood;
  std::unique_ptr<ResourceData> ore;
  ArcadeIdle::Resource::ResourceStorageBase* storage = nullptr;
  Engine::SceneObject* panel = nullptr;
  StorageUIBase* ui = nullptr;
};

TEST_F(StorageUITest, OneRowPerResourceInTableOrderShowingWholeUnits) {
  // 2.7 shows as 2: the fraction is cut off, not rounded.
  storage->GainResource(*wood, 2.7f);
  EXPECT_EQ(Shown(), (Rows{"1: 2"}));
  storage->GainResource(*ore, 5);
  // The storage keeps the fraction that the row hides: 2.7 and 1497.3 make 1500, shown as 1.5K.
  // Wood also keeps its first place although ore was gained in between.
  storage->GainResource(*wood, 1497.3f);
  EXPECT_EQ(Shown(), (Rows{"1: 1.5K", "2: 5"}));
  ASSERT_EQ(ui->ResourcePanels().size(), 2u);
  EXPECT_EQ(ui->ResourcePanels()[1]->Amount(), 5);
  // More than an int holds stops at the largest.
  storage->GainResource(*ore, 3e9f);
  // 5 and 3e9 exceed the int maximum of 2147483647, which shortens to 2.1B.
  EXPECT_EQ(Shown(), (Rows{"1: 1.5K", "2: 2.1B"}));
  harness.ExpectNoErrors();
}

TEST_F(StorageUITest, RowsStayAtZeroAndOnlyAnEmptyTableHidesThePanel) {
  storage->GainResource(*wood, 3);
  // Brings the amount to 0, but the table keeps its entry for wood, so the row stays.
  storage->GainResource(*wood, -3);
  EXPECT_TRUE(panel->ActiveSelf());
  EXPECT_EQ(Shown(), (Rows{"1: 0"}));

  // Hands the UI an empty table directly. The storage itself still lists wood at 0, which is why
  // both rows show after the next gain.
  ui->UpdateResources({});
  EXPECT_FALSE(panel->ActiveSelf());
  storage->GainResource(*ore, 1);
  EXPECT_TRUE(panel->ActiveSelf());
  EXPECT_EQ(Shown(), (Rows{"1: 0", "2: 1"}));
}

TEST_F(StorageUITest, ADisabledPanelMissesChangesUntilEnabledAgain) {
  ui->SetEnabled(false);
  storage->GainResource(*wood, 3);
  EXPECT_EQ(Shown(), Rows{});
  ui->SetEnabled(true);
  storage->GainResource(*ore, 1);
  // The 3 wood gained while the UI was disabled appear too, so a missed change is caught up and
  // not lost.
  EXPECT_EQ(Shown(), (Rows{"1: 3", "2: 1"}));
}

}  // namespace
