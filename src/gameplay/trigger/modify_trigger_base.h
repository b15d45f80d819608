#pragma once
/// ModifyTriggerBase: what a gate does once its zone is satisfied; each kind applies its own modifier.
#include "arcade_idle/trigger/trigger_base.h"
#include "engine/scene/component.h"
#include "gameplay/trigger/trigger_visual.h"

namespace Skarvel::Trigger {

class ModifyTriggerBase : public Engine::Component {
 public:
  static void Describe(Engine::Type<ModifyTriggerBase>& type);

  /// The zone it hears; the one on its own object when content leaves it empty.
  Engine::Ref<ArcadeIdle::Trigger::TriggerBase> trigger;
  Engine::Ref<TriggerVisual> triggerVisual;

 protected:
  void OnLoaded() override;
  void OnEnable() override;
  void OnDisable() override;

  virtual void OnSatisfied() = 0;
  /// Removes the gate: the parent of this component's object, with everything under it, so that a pair of
  /// alternatives goes together. Nothing when the object has no parent.
  void DestroyGate();

 private:
  /// Only the first gate taken under one parent takes effect, also when two are touched in one frame.
  void Satisfied();
};

}  // namespace Skarvel::Trigger
