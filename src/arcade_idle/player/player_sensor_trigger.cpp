/*
 * Passes the player's contacts with tagged colliders on to the trigger components of the
 * collider's object, telling each trigger first, with the player's storage, and then the sensor's
 * own listeners. Stay contacts repeat the entry for a trigger that does not yet count the player
 * as inside.
 */
#include "arcade_idle/player/player_sensor_trigger.h"

#include <vector>

#include "arcade_idle/player/player_storage.h"
#include "arcade_idle/trigger/trigger_base.h"
#include "engine/core/guard.h"
#include "engine/physics/collider.h"
#include "engine/scene/scene_object.h"

namespace ArcadeIdle::Player {

namespace {

/// Held as Refs: a trigger told of the player may destroy itself or its neighbours.
std::vector<Engine::Ref<Trigger::TriggerBase>> TriggersOf(const Engine::Collider& collider) {
  const Engine::SceneObject& object = collider.GetSceneObject();
  std::vector<Engine::Ref<Trigger::TriggerBase>> triggers;
  if (!object.CompareTag(PlayerSensorTrigger::TriggerTag)) return triggers;
  for (Trigger::TriggerBase* trigger : object.GetComponents<Trigger::TriggerBase>()) triggers.emplace_back(trigger);
  return triggers;
}

}  // namespace

void PlayerSensorTrigger::Describe(Engine::Type<PlayerSensorTrigger>& type) {
  type.Inject(&PlayerSensorTrigger::_playerStorage);
}

void PlayerSensorTrigger::Enter(Trigger::TriggerBase& trigger) {
  Engine::Guarded(
      trigger, [&] { trigger.OnPlayerEnter(*_playerStorage); }, "OnPlayerEnter");
  OnPlayerEnter.Raise(trigger);
}

void PlayerSensorTrigger::OnTriggerEnter(Engine::Collider& other) {
  for (const auto& trigger : TriggersOf(other)) {
    // An earlier trigger in the list may have destroyed this one, which leaves its Ref empty.
    if (trigger) Enter(*trigger);
  }
}

void PlayerSensorTrigger::OnTriggerStay(Engine::Collider& other) {
  for (const auto& trigger : TriggersOf(other)) {
    // A trigger whose PlayerInTrigger is still false gets its entry at this contact; without the
    // check, one that already holds the player would be entered again at every contact.
    if (trigger && !trigger->PlayerInTrigger().Value()) Enter(*trigger);
  }
}

void PlayerSensorTrigger::OnTriggerExit(Engine::Collider& other) {
  for (const auto& trigger : TriggersOf(other)) {
    if (!trigger) continue;
    Engine::Guarded(
        *trigger, [&] { trigger->OnPlayerExit(*_playerStorage); }, "OnPlayerExit");
    // Checked again because OnPlayerExit may have destroyed the trigger, and the listeners are
    // given a reference to it.
    if (trigger) OnPlayerExit.Raise(*trigger);
  }
}

}  // namespace ArcadeIdle::Player
