#pragma once
/// WinTrigger: the win line: completes the level and tells the screens that the player crossed it, on every
/// entry; it stays in place.
#include "gameplay/trigger/modify_trigger_base.h"
#include "modules/injection/signal_bus.h"
#include "shell/level/level_manager.h"

namespace Skarvel::Trigger {

class WinTrigger final : public ModifyTriggerBase {
 public:
  static void Describe(Engine::Type<WinTrigger>& type);

 protected:
  void OnSatisfied() override;

 private:
  Engine::Ref<Injection::SignalBus> _signal;
  Engine::Ref<ArcadeIdle::Global::LevelManager> _levelManager;
};

}  // namespace Skarvel::Trigger
