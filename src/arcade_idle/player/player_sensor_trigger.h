#pragma once
/// PlayerSensorTrigger: beside the player's trigger collider, it turns contacts with colliders tagged "Trigger" into
/// enters and exits of the trigger components on their objects, handing each the player's storage.
#include <string_view>

#include "engine/core/event.h"
#include "engine/core/ref.h"
#include "engine/scene/component.h"

namespace ArcadeIdle::Trigger {
class TriggerBase;
}

namespace ArcadeIdle::Player {

class PlayerStorage;

class PlayerSensorTrigger : public Engine::Component {
 public:
  static void Describe(Engine::Type<PlayerSensorTrigger>& type);

  /// The tag of trigger zones' colliders.
  static constexpr std::string_view TriggerTag = "Trigger";

  /// Raised for each trigger entered, after the trigger itself has been told.
  Engine::Event<Trigger::TriggerBase&> OnPlayerEnter;
  /// Raised for each trigger left, after the trigger itself has been told.
  Engine::Event<Trigger::TriggerBase&> OnPlayerExit;

 protected:
  void OnTriggerEnter(Engine::Collider& other) override;
  /// Enters again every trigger of the object that no longer has the player in it.
  void OnTriggerStay(Engine::Collider& other) override;
  void OnTriggerExit(Engine::Collider& other) override;

 private:
  void Enter(Trigger::TriggerBase& trigger);

  Engine::Ref<PlayerStorage> _playerStorage;
};

}  // namespace ArcadeIdle::Player
