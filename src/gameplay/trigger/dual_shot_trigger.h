#pragma once
/// DualShotTrigger: the "Dual Shot" gate: the player fires from two muzzles side by side.
#include "engine/graphics/texture.h"
#include "gameplay/shooting/player_shooter.h"
#include "gameplay/trigger/modify_trigger_base.h"

namespace Skarvel::Trigger {

class DualShotTrigger final : public ModifyTriggerBase {
 public:
  static void Describe(Engine::Type<DualShotTrigger>& type);

  Engine::Ref<Engine::Texture> preview;

 protected:
  void OnStart() override;
  void OnSatisfied() override;

 private:
  Engine::Ref<Player::PlayerShooter> _playerShooter;
};

}  // namespace Skarvel::Trigger
