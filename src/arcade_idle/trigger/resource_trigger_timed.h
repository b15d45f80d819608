#pragma once
/// ResourceTriggerTimed: a resource trigger satisfied by the player's presence: once for each timeToFinish seconds
/// spent inside, counted across visits.
#include "arcade_idle/trigger/resource_trigger_base.h"
#include "engine/core/ref.h"
#include "engine/ui/ui_image.h"

namespace ArcadeIdle::Trigger {

class ResourceTriggerTimed : public ResourceTriggerBase {
 public:
  static void Describe(Engine::Type<ResourceTriggerTimed>& type);

  /// Seconds of game time.
  float timeToFinish = 1;
  /// Fills with the progress towards the next satisfaction.
  Engine::Ref<Engine::UiImage> progressImg;

  void Init() override;

 private:
  void OnFrame() override;

  /// Seconds counted since the last satisfaction.
  float _currentTime = 0;
  float _progress = 0;
};

}  // namespace ArcadeIdle::Trigger
