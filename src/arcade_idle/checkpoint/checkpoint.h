#pragma once
/// Checkpoint: one goal of the objective chain, a data asset with the checkpoints that must be completed before it
/// and a priority among those that may be next. Its flags are runtime state, reset by the controller of each scene.
#include <vector>

#include "engine/core/event.h"
#include "engine/core/ref.h"
#include "engine/scene/assets.h"

namespace ArcadeIdle::Checkpoint {

class CheckpointController;

class Checkpoint final : public Engine::Asset {
 public:
  static void Describe(Engine::Type<Checkpoint>& type);

  /// All must be completed before this one can become active; it is never its own.
  std::vector<Engine::Ref<Checkpoint>> preconditions;
  /// Higher wins.
  int priority = 0;
  bool presented = false;
  /// Present it again whenever the controller re-evaluates while it is still the active one.
  bool presentUntilComplete = false;
  bool completed = false;

  Engine::Event<Checkpoint&> OnPresent;
  Engine::Event<Checkpoint&> OnComplete;

  /// The controller of the current scene; empty before one takes it up, and once its scene has gone.
  const Engine::Ref<CheckpointController>& Controller() const { return _controller; }

  /// Taken up by controller, with the flags cleared.
  void Init(CheckpointController& controller);
  /// True for none.
  bool IsPreconditionsMet() const;
  /// Raises OnComplete the first time only.
  void SetComplete();
  void SetCompleteIfPreconditionsMet();
  /// Completes every precondition without raising their events.
  void ForcePreconditionsMet();
  void LogPreconditionsMet() const;

  /// Authoring action: completes the preconditions and tells the controller, as if this one had completed.
  void Editor_ForceSatisfyPreconditions();
  /// Authoring action: completes this one and has the controller present it.
  void Editor_SetComplete();

 private:
  Engine::Ref<CheckpointController> _controller;
};

}  // namespace ArcadeIdle::Checkpoint
