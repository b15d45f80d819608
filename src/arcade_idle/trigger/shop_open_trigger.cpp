/*
 * Ties the delayed count to a view: while enabled, the end of the count shows shopView, and the
 * player's exit hides it after the base class has reset the count, so that the next enter can
 * start a new one.
 */
#include "arcade_idle/trigger/shop_open_trigger.h"

namespace ArcadeIdle::Trigger {

void ShopOpenTrigger::Describe(Engine::Type<ShopOpenTrigger>& type) {
  type.Base<TriggerBaseDelayed>()
      .Field("shopView", &ShopOpenTrigger::shopView)
      .Action("OpenShopSignal", &ShopOpenTrigger::OpenShopSignal)
      .Action("CloseShopSignal", &ShopOpenTrigger::CloseShopSignal);
}

void ShopOpenTrigger::OnEnable() { WhileEnabled(onTriggerSatisfied, &ShopOpenTrigger::OpenShopSignal); }

void ShopOpenTrigger::OpenShopSignal() { shopView->Show(); }

void ShopOpenTrigger::CloseShopSignal() { shopView->Hide(); }

void ShopOpenTrigger::OnPlayerExit(Player::PlayerStorage& playerStorage) {
  TriggerBaseDelayed::OnPlayerExit(playerStorage);
  CloseShopSignal();
}

}  // namespace ArcadeIdle::Trigger
