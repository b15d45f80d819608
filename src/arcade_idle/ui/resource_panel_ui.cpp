/*
 * Fills one row and keeps the exact amount beside its shortened text, so that Amount() loses
 * nothing to the formatting.
 */
#include "arcade_idle/ui/resource_panel_ui.h"

#include "shell/display/arcade_idle_helper.h"

namespace ArcadeIdle::Player {

void ResourcePanelUI::Describe(Engine::Type<ResourcePanelUI>& type) {
  type.Field("previewImg", &ResourcePanelUI::previewImg).Field("amountText", &ResourcePanelUI::amountText);
}

void ResourcePanelUI::Initialization(Resource::ResourceData& resourceData, int amount) {
  // StorageUIBase compares this reference to find the row again.
  _resourceData = resourceData;
  SetAmount(amount);
  previewImg->sprite = resourceData.unitPreviewSprite;
}

void ResourcePanelUI::SetAmount(int amount) {
  _amount = amount;
  amountText->text = Ostwick::ArcadeIdleHelper::ToFormattedTextValue(amount);
}

}  // namespace ArcadeIdle::Player
