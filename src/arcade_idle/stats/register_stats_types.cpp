/*
 * Enters the types of two namespaces, Stats and CurrencyProvider, in the registry it is given.
 */
#include "arcade_idle/stats/register_stats_types.h"

#include "arcade_idle/stats/currency_provider_base.h"
#include "arcade_idle/stats/currency_provider_data.h"
#include "arcade_idle/stats/resource_currency_provider.h"
#include "arcade_idle/stats/stat_holder_view.h"
#include "arcade_idle/stats/stats_holder.h"
#include "arcade_idle/stats/stats_holder_saver.h"

namespace ArcadeIdle::Stats {

void RegisterTypes(Engine::TypeRegistry& types) {
  types.Register<StatsHolder>("StatsHolder");
  types.Register<StatsHolderSaver>("StatsHolderSaver");
  types.Register<StatHolderView>("StatHolderView");
  // The abstract base has an entry of its own: ResourceCurrencyProvider names it as its base, and
  // StatHolderView refers to its provider through it.
  types.Register<CurrencyProvider::CurrencyProviderBase>("CurrencyProviderBase");
  types.Register<CurrencyProvider::CurrencyProviderData>("CurrencyProviderData");
  types.Register<CurrencyProvider::ResourceCurrencyProvider>("ResourceCurrencyProvider");
}

}  // namespace ArcadeIdle::Stats
