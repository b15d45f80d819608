#pragma once
/// CollectResourceTrigger: a pickup lying in the world; the player who walks into it receives one unit of its
/// resource, flown from the pickup, and the pickup disappears.
#include "arcade_idle/resource/resource_data.h"
#include "arcade_idle/trigger/trigger_base.h"
#include "engine/core/event.h"
#include "engine/core/ref.h"
#include "engine/physics/collider.h"

namespace ArcadeIdle::Trigger {

class CollectResourceTrigger : public TriggerBase {
 public:
  static void Describe(Engine::Type<CollectResourceTrigger>& type);

  /// The collider stays off from the scene's start until Activate, so a pickup being thrown cannot be taken.
  bool hideColliderOnStart = true;
  /// What one pickup gives.
  Engine::Ref<Resource::ResourceData> resource;

  /// Raised once, when the pickup is collected.
  Engine::Event<> OnCollect;

  /// Turns the collider on; called by whoever threw the pickup once it has landed.
  void Activate();

  /// Flies one unit of resource from here into the player's storage, raises OnCollect and destroys this object.
  void OnPlayerEnter(Player::PlayerStorage& playerStorage) override;

 protected:
  void OnStart() override;

 private:
  Engine::Ref<Engine::Collider> _collider;
  /// The player's storage, which receives the unit whatever storage the sensor hands in.
  Engine::Ref<Player::PlayerStorage> _storage;
};

}  // namespace ArcadeIdle::Trigger
