#pragma once
/// CheckpointsBehaviorBase: a base for behaviours that work alongside an objective chain's controller; its hooks do
/// nothing until a kind of behaviour overrides them.
#include "arcade_idle/checkpoint/checkpoint_controller.h"
#include "engine/core/ref.h"
#include "engine/scene/component.h"

namespace ArcadeIdle::Checkpoint {

class CheckpointsBehaviorBase : public Engine::Component {
 public:
  static void Describe(Engine::Type<CheckpointsBehaviorBase>&) {}

  virtual void Init(CheckpointController& checkpointsController) { _checkpointsController = &checkpointsController; }
  virtual void Enable() {}
  virtual void Disable() {}
  virtual void SetEntity() {}
  virtual void ConfigureCheckpoints() {}

 protected:
  Engine::Ref<CheckpointController> _checkpointsController;
};

}  // namespace ArcadeIdle::Checkpoint
