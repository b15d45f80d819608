#pragma once
/// TriggerCheckpoint: completes a checkpoint when a trigger zone is satisfied, once its preconditions are met.
#include "arcade_idle/checkpoint/checkpoint.h"
#include "engine/core/ref.h"
#include "engine/scene/component.h"

namespace ArcadeIdle::Trigger {
class TriggerBase;
}

namespace ArcadeIdle::Checkpoint {

class TriggerCheckpoint final : public Engine::Component {
 public:
  static void Describe(Engine::Type<TriggerCheckpoint>& type);

  Engine::Ref<Trigger::TriggerBase> trigger;
  Engine::Ref<Checkpoint> checkpoint;

 private:
  void OnEnable() override;
  void TriggerSatisfied();
};

}  // namespace ArcadeIdle::Checkpoint
