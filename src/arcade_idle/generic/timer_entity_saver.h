#pragma once
/// TimerEntitySaver: gathers the timers of every timer holder bound in the container into one list, and hands a
/// restored list back to them by position.
#include <vector>

#include "arcade_idle/generic/timer_entity.h"
#include "arcade_idle/generic/timer_entity_holder.h"
#include "engine/core/ref.h"
#include "engine/scene/component.h"

namespace ArcadeIdle::Global {

class TimerEntitySaver final : public Engine::Component {
 public:
  static void Describe(Engine::Type<TimerEntitySaver>& type) { type.Inject(&TimerEntitySaver::_timerEntityHolders); }

  /// Each holder's timer in order; the list is the saver's own, refilled by the next call.
  const std::vector<Helpers::TimerEntity>& GetEntity();
  /// Each holder's default timer in order, in the same list as GetEntity.
  const std::vector<Helpers::TimerEntity>& GetDefaultEntity();
  /// Entry i goes to holder i; holders beyond the list's end, and entries beyond the holders, are left alone.
  void SetEntity(const std::vector<Helpers::TimerEntity>& entity);

 private:
  std::vector<Engine::Ref<Helpers::ITimerEntityHolder>> _timerEntityHolders;
  std::vector<Helpers::TimerEntity> _timerEntities;
};

}  // namespace ArcadeIdle::Global
