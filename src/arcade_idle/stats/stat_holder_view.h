#pragma once
/// StatHolderView: one row of an upgrade screen, showing a stat's level and price and buying its next level through
/// a currency provider.
#include "arcade_idle/stats/currency_provider_base.h"
#include "arcade_idle/stats/stat.h"
#include "engine/core/ref.h"
#include "engine/scene/component.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_image.h"

namespace ArcadeIdle::Stats {

class StatHolderView final : public Engine::Component {
 public:
  static void Describe(Engine::Type<StatHolderView>& type) {
    type.Field("stat", &StatHolderView::stat)
        .Field("statImage", &StatHolderView::statImage)
        .Field("statNameText", &StatHolderView::statNameText)
        .Field("statLevelText", &StatHolderView::statLevelText)
        .Field("upgradeText", &StatHolderView::upgradeText)
        .Field("upgradeCurrencyImage", &StatHolderView::upgradeCurrencyImage)
        .Field("upgradeButton", &StatHolderView::upgradeButton)
        .Field("currencyProvider", &StatHolderView::currencyProvider);
  }

  Engine::Ref<Stat> stat;
  Engine::Ref<Engine::UiImage> statImage;
  Engine::Ref<Engine::Text> statNameText;
  Engine::Ref<Engine::Text> statLevelText;
  /// Shows the price.
  Engine::Ref<Engine::Text> upgradeText;
  Engine::Ref<Engine::UiImage> upgradeCurrencyImage;
  Engine::Ref<Engine::Button> upgradeButton;
  Engine::Ref<CurrencyProvider::CurrencyProviderBase> currencyProvider;

  int CurrentLevel() const { return stat->GetLevel(); }

  /// Shows the stat and its price, sets the button's state and gives the button the buy handler.
  void UpdateView();
  /// The button is interactable exactly while the current level can be bought.
  void UpdateButtonState();

 private:
  void OnEnable() override;
  void OnStart() override;
  void Buy();
};

}  // namespace ArcadeIdle::Stats
