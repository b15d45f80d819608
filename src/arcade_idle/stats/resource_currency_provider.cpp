/*
 * Takes prices from the cost table and payment from the player's storage, treating a level without
 * a price as not for sale; an update of any resource in the storage is passed on as a currency
 * change.
 */
#include "arcade_idle/stats/resource_currency_provider.h"

#include "engine/core/log.h"
#include "engine/core/text.h"

namespace ArcadeIdle::CurrencyProvider {

const Engine::Ref<Engine::Texture>& ResourceCurrencyProvider::GetCostSprite() const {
  return resourceCurrency->unitPreviewSprite;
}

std::string ResourceCurrencyProvider::GetCostString(int level) const {
  const auto cost = costData->FindCostOfLevel(level);
  return cost ? Engine::FormatGeneral(*cost, 7) : std::string();
}

bool ResourceCurrencyProvider::CanBuy(int level) const {
  const auto cost = costData->FindCostOfLevel(level);
  // The resource must have an entry before its amount is asked for; an amount equal to the price
  // is enough, so 50 units pay a price of 50.
  if (!cost || !_playerStorage->Resources().Contains(*resourceCurrency)) return false;
  return _playerStorage->Resources().Amount(*resourceCurrency) >= *cost;
}

void ResourceCurrencyProvider::Buy(int level, std::function<void()> onComplete) {
  const auto cost = costData->FindCostOfLevel(level);
  if (!cost) {
    Engine::Log::Error("{}: {} has no cost for level {}", DebugName(), costData->DebugName(), level);
    return;
  }
  _playerStorage->ReduceResourceBy(*resourceCurrency, *cost);
  // Runs within this call and only after the payment, so the caller can grant the purchase in it.
  if (onComplete) onComplete();
}

void ResourceCurrencyProvider::OnEnable() {
  WhileEnabled(_playerStorage->OnResourceUpdated, [this](const Resource::ResourceTable&) { onCurrencyChange.Raise(); });
}

}  // namespace ArcadeIdle::CurrencyProvider
