#pragma once
/// StatsHolder: resets a scene's stats when it is created and has their values saved after every change by the
/// StatsHolderSaver beside it.
#include <functional>
#include <vector>

#include "arcade_idle/generic/saveable_entity.h"
#include "arcade_idle/stats/stat.h"
#include "arcade_idle/stats/stat_entity.h"
#include "engine/core/ref.h"
#include "engine/scene/component.h"

namespace ArcadeIdle::Stats {

class StatsHolder final : public Engine::Component, public Generic::ISaveableEntity<std::vector<StatEntity>> {
 public:
  static void Describe(Engine::Type<StatsHolder>& type) { type.Field("stats", &StatsHolder::stats); }

  std::vector<Engine::Ref<Stat>> stats;

  const std::vector<Engine::Ref<Stat>>& Stats() const { return stats; }

  const std::function<void()>& OnSave() const override { return _onSave; }
  void SetOnSave(std::function<void()> onSave) override { _onSave = std::move(onSave); }
  /// Restores by position; a list shorter than stats logs an error and leaves the rest at their defaults.
  void SetEntity(std::vector<StatEntity> entity) override;
  /// Each stat's current value, in order.
  std::vector<StatEntity> GetEntity() override;
  /// The same as GetEntity: the stats hold their defaults until something restores or changes them.
  std::vector<StatEntity> GetEntityDefault() override { return GetEntity(); }

 private:
  void OnCreate() override;
  void OnEnable() override;
  void OnStatUpdate(Stat& stat);

  std::function<void()> _onSave;
};

}  // namespace ArcadeIdle::Stats
