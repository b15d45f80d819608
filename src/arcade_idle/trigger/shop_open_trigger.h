#pragma once
/// ShopOpenTrigger: a zone that opens the shop screen once the player has stayed in it for its delay, and closes
/// it when the player leaves.
#include "arcade_idle/trigger/trigger_base_delayed.h"
#include "engine/core/ref.h"
#include "modules/views/view.h"

namespace ArcadeIdle::Trigger {

class ShopOpenTrigger : public TriggerBaseDelayed {
 public:
  static void Describe(Engine::Type<ShopOpenTrigger>& type);

  /// The shop screen.
  Engine::Ref<Views::View> shopView;

  /// Shows the shop screen, animated.
  void OpenShopSignal();
  /// Hides the shop screen, animated.
  void CloseShopSignal();

  /// Hides the shop screen on every exit, shown or not.
  void OnPlayerExit(Player::PlayerStorage& playerStorage) override;

 protected:
  void OnEnable() override;
};

}  // namespace ArcadeIdle::Trigger
