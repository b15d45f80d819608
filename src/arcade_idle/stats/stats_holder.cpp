/*
 * Ties a list of shared stat assets to one save callback: creation resets them, later updates call
 * the callback, and saving and restoring match values to stats by position.
 */
#include "arcade_idle/stats/stats_holder.h"

#include "engine/core/log.h"

namespace ArcadeIdle::Stats {

void StatsHolder::OnCreate() {
  // The assets outlive the scene, so values from an earlier scene would otherwise carry over.
  for (const auto& stat : stats) stat->SetToDefault();
}

void StatsHolder::OnEnable() {
  for (const auto& stat : stats) WhileEnabled(stat->OnUpdate, &StatsHolder::OnStatUpdate);
}

void StatsHolder::OnStatUpdate(Stat&) {
  if (_onSave) _onSave();
}

void StatsHolder::SetEntity(std::vector<StatEntity> entity) {
  for (std::size_t i = 0; i < stats.size(); ++i) {
    if (i >= entity.size()) {
      // With three stats and two saved values, the first two are already restored when this stops
      // at index 2.
      Engine::Log::Error(
          "Amount of stats is more than the saved amount of stats. Did you add a stat after saving the game "
          "progress?");
      return;
    }
    stats[i]->SetValue(entity[i].currentValue);
  }
}

std::vector<StatEntity> StatsHolder::GetEntity() {
  std::vector<StatEntity> entity;
  entity.reserve(stats.size());
  for (const auto& stat : stats) entity.push_back({stat->CurrentValue()});
  return entity;
}

}  // namespace ArcadeIdle::Stats
