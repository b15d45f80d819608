/*
 * A pickup is taken through its collider: OnStart may switch that off, Activate switches it on,
 * and an entry then sends one unit to the injected storage, raises OnCollect and destroys the
 * object. Destruction is deferred, so a second entry within the same frame has to be turned away.
 */
#include "arcade_idle/trigger/collect_resource_trigger.h"

#include "arcade_idle/player/player_storage.h"
#include "engine/scene/application.h"
#include "engine/scene/transform.h"

namespace ArcadeIdle::Trigger {

void CollectResourceTrigger::Describe(Engine::Type<CollectResourceTrigger>& type) {
  type.Base<TriggerBase>()
      .Field("hideColliderOnStart", &CollectResourceTrigger::hideColliderOnStart)
      .Field("resource", &CollectResourceTrigger::resource)
      .Inject(&CollectResourceTrigger::_collider)
      .Inject(&CollectResourceTrigger::_storage)
      .Action("Activate", &CollectResourceTrigger::Activate);
}

void CollectResourceTrigger::OnStart() {
  if (hideColliderOnStart) _collider->SetEnabled(false);
}

void CollectResourceTrigger::Activate() { _collider->SetEnabled(true); }

void CollectResourceTrigger::OnPlayerEnter(Player::PlayerStorage& playerStorage) {
  // Collected already: the object goes at the end of this frame.
  if (GetSceneObject().IsDestroying()) return;
  TriggerBase::OnPlayerEnter(playerStorage);
  _storage->GetResourceFromTarget(*resource, GetTransform().Position(), 1);
  // Listeners run before the object is marked for destruction.
  OnCollect.Raise();
  App().Destroy(GetSceneObject());
}

}  // namespace ArcadeIdle::Trigger
