#pragma once
/// ResourceTriggerSink: a resource trigger that takes the player's units one by one while the player stands in it,
/// shows its progress through a view beside it, and can reset, stop the send and hide itself once satisfied.
#include "arcade_idle/trigger/i_resource_trigger_view.h"
#include "arcade_idle/trigger/resource_trigger_base.h"
#include "engine/core/event.h"
#include "engine/core/ref.h"
#include "engine/physics/collider.h"
#include "engine/scene/scene_object.h"

namespace ArcadeIdle::Trigger {

class ResourceTriggerSink : public ResourceTriggerBase {
 public:
  static void Describe(Engine::Type<ResourceTriggerSink>& type);

  /// Once satisfied: hide the view and switch the collider off.
  bool hideAfterSatisfy = true;
  /// Once satisfied: ask for the full requirement again.
  bool resetTrigger = true;
  /// Once satisfied: stop the storage that is sending.
  bool stopSinkAfterSatisfied = true;
  /// The sink's model; required once Show() has been called.
  Engine::Ref<Engine::SceneObject> visual;

  /// Raised on every refresh of the view.
  Engine::Event<> OnViewUpdate;

  /// Starts the storage's serial send into this sink and focuses the view.
  void OnPlayerEnter(Player::PlayerStorage& playerStorage) override;
  /// Stops the storage's serial send and unfocuses the view.
  void OnPlayerExit(Player::PlayerStorage& playerStorage) override;
  void UpdateView() override;

  /// Collider on, visual active; from now on the visual shows exactly while at least 1 remains.
  void Show();
  /// Collider off, visual inactive.
  void Hide();
  float GetRequiredAmount(float startingRequired, int numTimes) const;

 protected:
  void TriggerSatisfied() override;
  void PostReceiveResource(const Resource::ResourceData& resource, float amount) override;

 private:
  Engine::Ref<Engine::Collider> _collider;
  /// The storage that entered last.
  Engine::Ref<Player::PlayerStorage> _playerStorage;
  bool _show = false;
  Engine::Ref<IResourceTriggerView> _view;
};

}  // namespace ArcadeIdle::Trigger
