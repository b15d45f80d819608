#pragma once
/// TriggeredUnlockable: reveals a hidden model once its trigger is paid, animated and with a particle effect, or
/// silently when the trigger was restored as paid.
#include "arcade_idle/animation/tween_animation.h"
#include "arcade_idle/trigger/resource_trigger_base.h"
#include "engine/core/ref.h"
#include "engine/scene/assets.h"
#include "engine/scene/component.h"
#include "engine/scene/scene_object.h"

namespace ArcadeIdle::Trigger {

class TriggeredUnlockable final : public Engine::Component {
 public:
  static void Describe(Engine::Type<TriggeredUnlockable>& type) {
    type.Field("trigger", &TriggeredUnlockable::trigger)
        .Field("model", &TriggeredUnlockable::model)
        .Field("spawnEffectTemplate", &TriggeredUnlockable::spawnEffectTemplate)
        .Field("tweenAnimation", &TriggeredUnlockable::tweenAnimation);
  }

  Engine::Ref<ResourceTriggerBase> trigger;
  /// Hidden when the component is created.
  Engine::Ref<Engine::SceneObject> model;
  /// A particle effect, created at the model's position once the reveal animation ends.
  Engine::Ref<Engine::Template> spawnEffectTemplate;
  Engine::Ref<Helper::TweenAnimation> tweenAnimation;

  /// Shows the model; with effects, animates it and then creates the particle effect.
  void Unlock(bool withEffects);
  void UnlockWithEffects() { Unlock(true); }
  void UnlockWithoutEffects() { Unlock(false); }

 private:
  void OnCreate() override;
  void OnEnable() override;
};

}  // namespace ArcadeIdle::Trigger
