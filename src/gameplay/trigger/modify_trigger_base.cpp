/*
 * Passes a zone's satisfied event on to the subclass's OnSatisfied while enabled, unless the
 * gate's parent is already being destroyed.
 */
#include "gameplay/trigger/modify_trigger_base.h"

#include "engine/scene/application.h"
#include "engine/scene/scene_object.h"

namespace Skarvel::Trigger {

void ModifyTriggerBase::Describe(Engine::Type<ModifyTriggerBase>& type) {
  type.Field("trigger", &ModifyTriggerBase::trigger).Field("triggerVisual", &ModifyTriggerBase::triggerVisual);
}

// Has to come before OnEnable, which uses trigger without a check.
void ModifyTriggerBase::OnLoaded() {
  if (!trigger) trigger = GetSceneObject().GetComponent<ArcadeIdle::Trigger::TriggerBase>();
}

void ModifyTriggerBase::OnEnable() { trigger->onTriggerSatisfied.Add(this, &ModifyTriggerBase::Satisfied); }

void ModifyTriggerBase::OnDisable() {
  if (trigger) trigger->onTriggerSatisfied.Remove(this, &ModifyTriggerBase::Satisfied);
}

void ModifyTriggerBase::Satisfied() {
  const Engine::SceneObject* parent = GetSceneObject().Parent();
  // Relies on the first gate's OnSatisfied having called DestroyGate, which marks the shared
  // parent that this test sees.
  if (parent != nullptr && parent->IsDestroying()) return;
  OnSatisfied();
}

void ModifyTriggerBase::DestroyGate() {
  if (Engine::SceneObject* parent = GetSceneObject().Parent()) App().Destroy(*parent);
}

}  // namespace Skarvel::Trigger
