/*
 * Redraws the row from the stat and its provider, and buys by handing the provider a callback that
 * raises the stat and redraws, so a purchase that does not complete leaves the level alone.
 */
#include "arcade_idle/stats/stat_holder_view.h"

#include <string>

namespace ArcadeIdle::Stats {

void StatHolderView::OnStart() { UpdateView(); }

void StatHolderView::OnEnable() {
  WhileEnabled(currencyProvider->onCurrencyChange, &StatHolderView::UpdateButtonState);
}

void StatHolderView::UpdateView() {
  statImage->sprite = stat->StatPreview();
  statNameText->text = stat->Name();
  statLevelText->text = "Lvl " + std::to_string(CurrentLevel());
  upgradeCurrencyImage->sprite = currencyProvider->GetCostSprite();
  upgradeText->text = currencyProvider->GetCostString(CurrentLevel());
  UpdateButtonState();
  upgradeButton->onClick.Add(this, &StatHolderView::Buy);
}

void StatHolderView::UpdateButtonState() { upgradeButton->interactable = currencyProvider->CanBuy(CurrentLevel()); }

void StatHolderView::Buy() {
  currencyProvider->Buy(CurrentLevel(), [self = Engine::Ref<StatHolderView>(this)] {
    if (!self) return;
    // UpdateView adds the handler again on every call, so without this clearing one click would
    // buy twice after the first purchase.
    self->upgradeButton->onClick.Clear();
    self->stat->Upgrade();
    self->UpdateView();
  });
}

}  // namespace ArcadeIdle::Stats
