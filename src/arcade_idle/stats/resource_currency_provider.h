#pragma once
/// ResourceCurrencyProvider: a currency paid in one resource of the player's storage, priced by a cost table.
#include <functional>
#include <string>

#include "arcade_idle/economy/cost_data.h"
#include "arcade_idle/player/player_storage.h"
#include "arcade_idle/resource/resource_data.h"
#include "arcade_idle/stats/currency_provider_base.h"
#include "arcade_idle/stats/currency_provider_data.h"
#include "engine/core/ref.h"

namespace ArcadeIdle::CurrencyProvider {

class ResourceCurrencyProvider final : public CurrencyProviderBase {
 public:
  static void Describe(Engine::Type<ResourceCurrencyProvider>& type) {
    type.Base<CurrencyProviderBase>()
        .Inject(&ResourceCurrencyProvider::_playerStorage)
        .Field("costData", &ResourceCurrencyProvider::costData)
        .Field("resourceCurrency", &ResourceCurrencyProvider::resourceCurrency)
        .Field("currencyProviderData", &ResourceCurrencyProvider::currencyProviderData);
  }

  Engine::Ref<Economy::CostData> costData;
  /// The resource paid.
  Engine::Ref<Resource::ResourceData> resourceCurrency;
  Engine::Ref<CurrencyProviderData> currencyProviderData;

  const Engine::Ref<CurrencyProviderData>& GetCurrencyProvider() const override { return currencyProviderData; }
  const Engine::Ref<Engine::Texture>& GetCostSprite() const override;
  /// At most 7 significant digits; empty for a level that the cost table lacks.
  std::string GetCostString(int level) const override;
  /// False for a level that the cost table lacks, or while the storage has no entry for the resource.
  bool CanBuy(int level) const override;
  /// Takes the price from the storage without testing first; for a level that the cost table lacks, an error is
  /// logged and nothing is paid or completed.
  void Buy(int level, std::function<void()> onComplete) override;

 private:
  void OnEnable() override;

  Engine::Ref<Player::PlayerStorage> _playerStorage;
};

}  // namespace ArcadeIdle::CurrencyProvider
