#pragma once
/// ResourceTriggerConverter: a resource trigger that takes all the units it may at once and flies back units of
/// another resource, optionally through a machine that shows taking, processing and giving.
#include "arcade_idle/animation/machine_animation_base.h"
#include "arcade_idle/move_animations/move_dynamic_base.h"
#include "arcade_idle/resource/resource_data.h"
#include "arcade_idle/trigger/resource_trigger_base.h"
#include "engine/core/event.h"
#include "engine/core/ref.h"

namespace ArcadeIdle::Trigger {

class ResourceTriggerConverter : public ResourceTriggerBase {
 public:
  static void Describe(Engine::Type<ResourceTriggerConverter>& type);

  /// How each converted unit flies back to the player.
  Engine::Ref<MoveAnimations::MoveDynamicBase> moveAnimation;
  /// The resource given back.
  Engine::Ref<Resource::ResourceData> convertTo;
  /// Optional.
  Engine::Ref<Project::Scripts::Project::Generic::MachineAnimationBase> machineAnimation;

  /// Raised as the converted units start flying back, also when nothing was converted.
  Engine::Event<> onConversionComplete;

  /// Ignored while a conversion runs; otherwise takes what the storage can give, all at once.
  void OnPlayerEnter(Player::PlayerStorage& playerStorage) override;

  /// Called once for each unit that lands.
  void ResourcesReceived();
  /// Flies back what has arrived since the last conversion: at most 10 units, sharing its worth.
  void SendConvertedResources();

 private:
  /// The storage that entered last.
  Engine::Ref<Player::PlayerStorage> _playerStorage;
  bool _isConverting = false;
};

}  // namespace ArcadeIdle::Trigger
