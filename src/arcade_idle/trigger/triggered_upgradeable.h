#pragma once
/// TriggeredUpgradeable: raises a level each time its sink is paid, asks the sink for the next level's price from a
/// cost table, and hides the sink at the last level.
#include <functional>

#include "arcade_idle/economy/cost_data.h"
#include "arcade_idle/generic/saveable_entity.h"
#include "arcade_idle/trigger/resource_trigger_sink.h"
#include "arcade_idle/trigger/upgrade_entity.h"
#include "engine/core/event.h"
#include "engine/core/ref.h"
#include "engine/graphics/particle_system.h"
#include "engine/scene/component.h"

namespace ArcadeIdle::Trigger {

class TriggeredUpgradeable final : public Engine::Component, public Generic::ISaveableEntity<UpgradeEntity> {
 public:
  static void Describe(Engine::Type<TriggeredUpgradeable>& type) {
    type.Field("trigger", &TriggeredUpgradeable::trigger)
        .Field("costData", &TriggeredUpgradeable::costData)
        .Field("upgradeEffect", &TriggeredUpgradeable::upgradeEffect)
        .Field("maxLevel", &TriggeredUpgradeable::maxLevel);
  }

  /// Paid once for each level.
  Engine::Ref<ResourceTriggerSink> trigger;
  /// Must hold every level from 2 to maxLevel.
  Engine::Ref<Economy::CostData> costData;
  Engine::Ref<Engine::ParticleSystem> upgradeEffect;
  int maxLevel = 10;

  /// Raised with the new level after each upgrade.
  Engine::Event<int> OnUpgrade;

  int CurrentLevel() const { return _currentLevel; }

  /// At maxLevel hides the sink; otherwise asks it for the next level's price, keeping what was paid toward it.
  void StatusUpdate();
  /// One level up; the new level's price starts unpaid.
  void Upgrade();

  const std::function<void()>& OnSave() const override { return _onSave; }
  void SetOnSave(std::function<void()> onSave) override { _onSave = std::move(onSave); }
  void SetEntity(UpgradeEntity entity) override;
  UpgradeEntity GetEntity() override { return {_currentLevel, _paidAmount}; }
  UpgradeEntity GetEntityDefault() override { return GetEntity(); }

 private:
  void OnEnable() override;
  void OnStart() override;
  /// Each delivery to the sink is part of the price, and saved.
  void OnResourceDrop();

  int _currentLevel = 1;
  /// Units paid toward the next level.
  float _paidAmount = 0;
  std::function<void()> _onSave;
};

}  // namespace ArcadeIdle::Trigger
