/*
 * Reads and writes the timers of the injected holders, whose order alone decides which entry
 * belongs to which holder.
 */
#include "arcade_idle/generic/timer_entity_saver.h"

#include <algorithm>

namespace ArcadeIdle::Global {

using Helpers::TimerEntity;

const std::vector<TimerEntity>& TimerEntitySaver::GetEntity() {
  // Both getters fill this one list, so a reference kept from GetEntity shows the defaults once
  // GetDefaultEntity has run.
  _timerEntities.clear();
  for (const auto& holder : _timerEntityHolders) _timerEntities.push_back(holder->GetTimer());
  return _timerEntities;
}

const std::vector<TimerEntity>& TimerEntitySaver::GetDefaultEntity() {
  _timerEntities.clear();
  for (const auto& holder : _timerEntityHolders) _timerEntities.push_back(holder->GetDefaultTimer());
  return _timerEntities;
}

void TimerEntitySaver::SetEntity(const std::vector<TimerEntity>& entity) {
  const std::size_t count = std::min(entity.size(), _timerEntityHolders.size());
  for (std::size_t i = 0; i < count; ++i) _timerEntityHolders[i]->SetTimer(entity[i]);
}

}  // namespace ArcadeIdle::Global
