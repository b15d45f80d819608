#pragma once
/// TriggerBase: a zone that the player activates by walking or falling into it. The player's trigger sensor tells
/// each trigger of the zone's object when the player's storage enters and leaves; the trigger decides when its
/// condition is met and raises onTriggerSatisfied.
#include "engine/core/event.h"
#include "engine/physics/collider.h"
#include "engine/scene/component.h"
#include "modules/reactive/reactive_property.h"

namespace ArcadeIdle::Player {
class PlayerStorage;
}

namespace ArcadeIdle::Trigger {

class TriggerBase : public Engine::Component {
 public:
  static void Describe(Engine::Type<TriggerBase>& type);

  /// Raised when the trigger's condition is met.
  Engine::Event<> onTriggerSatisfied;

  /// True between an enter and the next exit.
  Reactive::ReadOnlyReactiveProperty<bool> PlayerInTrigger() const { return _playerInTrigger; }
  bool CanInteractWithTrigger() const { return true; }

  virtual void UpdateView() {}
  /// Every override calls this first, unless it says otherwise.
  virtual void OnPlayerEnter(Player::PlayerStorage& playerStorage);
  virtual void OnPlayerExit(Player::PlayerStorage& playerStorage);

 protected:
  /// Raises onTriggerSatisfied.
  virtual void TriggerSatisfied();

 private:
  Reactive::ReactiveProperty<bool> _playerInTrigger{false};
};

}  // namespace ArcadeIdle::Trigger
