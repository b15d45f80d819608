#pragma once
/// SpreadShotTrigger: the "Spread Shot" gate: each muzzle fires a fan of three.
#include "engine/graphics/texture.h"
#include "gameplay/shooting/player_shooter.h"
#include "gameplay/trigger/modify_trigger_base.h"

namespace Skarvel::Trigger {

class SpreadShotTrigger final : public ModifyTriggerBase {
 public:
  static void Describe(Engine::Type<SpreadShotTrigger>& type);

  Engine::Ref<Engine::Texture> preview;

 protected:
  void OnStart() override;
  void OnSatisfied() override;

 private:
  Engine::Ref<Player::PlayerShooter> _playerShooter;
};

}  // namespace Skarvel::Trigger
