#pragma once
/// CheckpointPresenterIndicator: points the HUD pointer at a target in the world while its checkpoint is presented.
#include "arcade_idle/checkpoint/checkpoint_presenter_base.h"
#include "engine/core/math.h"

namespace ArcadeIdle::HUD {
class Indicator;
}

namespace ArcadeIdle::Checkpoint {

class CheckpointPresenterIndicator final : public CheckpointPresenterBase {
 public:
  static void Describe(Engine::Type<CheckpointPresenterIndicator>& type);

  /// Its position is taken once, at presentation; a moving target is not followed.
  Engine::Ref<Engine::SceneObject> target;
  /// World units from the target to where the pointer points.
  Engine::Vector3 indicatorOffset{0, 0, 0};

  void Present() override;
  void StopPresenting(Checkpoint& checkpoint) override;
  virtual void SetTarget(const Engine::Vector3& targetPosition);

 private:
  Engine::Ref<HUD::Indicator> indicator;
};

}  // namespace ArcadeIdle::Checkpoint
