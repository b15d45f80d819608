#pragma once
/// ResourceTriggerEntity: the progress of every resource trigger on its object and below it, saved as one list in
/// the triggers' hierarchy order.
#include <functional>
#include <vector>

#include "arcade_idle/generic/saveable_entity.h"
#include "arcade_idle/trigger/resource_trigger_base.h"
#include "arcade_idle/trigger/trigger_entity.h"
#include "engine/core/ref.h"
#include "engine/scene/component.h"

namespace ArcadeIdle::Generic {

class ResourceTriggerEntity final : public Engine::Component,
                                    public ISaveableEntity<std::vector<Trigger::TriggerEntity>> {
 public:
  static void Describe(Engine::Type<ResourceTriggerEntity>&) {}

  const std::function<void()>& OnSave() const override { return _onSave; }
  void SetOnSave(std::function<void()> onSave) override { _onSave = std::move(onSave); }
  /// Restores by position: entry i goes to trigger i; triggers beyond the list's end, and entries beyond the
  /// triggers, are left as they are.
  void SetEntity(std::vector<Trigger::TriggerEntity> entity) override;
  /// Each trigger's state, in order.
  std::vector<Trigger::TriggerEntity> GetEntity() override;
  /// Nothing handed in, for each trigger.
  std::vector<Trigger::TriggerEntity> GetEntityDefault() override;

  /// Every resource trigger of the object and its children, inactive ones too, gathered when it was created.
  const std::vector<Engine::Ref<Trigger::ResourceTriggerBase>>& Triggers() const { return _triggers; }

 private:
  void OnCreate() override;
  void OnEnable() override;
  /// One request for each delivery that any trigger receives.
  void RequestSave();

  std::vector<Engine::Ref<Trigger::ResourceTriggerBase>> _triggers;
  std::function<void()> _onSave;
};

}  // namespace ArcadeIdle::Generic
