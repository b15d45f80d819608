#pragma once
/// CheckpointPresenterBase: shows one checkpoint of the objective chain to the player, a while after it is
/// presented, and stops when it completes. Kinds of presenter say how.
#include "arcade_idle/checkpoint/checkpoint.h"
#include "engine/core/ref.h"
#include "engine/scene/component.h"

namespace ArcadeIdle::Checkpoint {

class CheckpointPresenterBase : public Engine::Component {
 public:
  static void Describe(Engine::Type<CheckpointPresenterBase>& type);

  Engine::Ref<Checkpoint> checkpoint;
  /// Seconds of game time from the checkpoint's presentation to Present.
  float presentDelay = 0;

  /// Called by name after the delay.
  virtual void Present() {}
  virtual void StopPresenting(Checkpoint& /*checkpoint*/) {}
  bool IsSameCheckpoint(const Checkpoint& other) const { return checkpoint == &other; }

 protected:
  void OnEnable() override;

 private:
  /// The delayed call is not cancelled by completion: a checkpoint completed within the delay is stopped first
  /// and presented afterwards.
  void PresentWithDelay(Checkpoint& presented);
};

}  // namespace ArcadeIdle::Checkpoint
