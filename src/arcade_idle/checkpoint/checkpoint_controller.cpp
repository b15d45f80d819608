/*
 * Runs the objective chain. OnCreate claims the checkpoints and clears their flags, OnEnable
 * subscribes to their completion, and OnStart makes the first choice. From then on a completion
 * event leads through OnCheckpointComplete back to TryPresentNext. GetEntity and SetEntity copy
 * the flags to and from a record. A restore must come after OnCreate, which would wipe it.
 */
#include "arcade_idle/checkpoint/checkpoint_controller.h"

#include <algorithm>
#include <cstddef>

#include "engine/core/log.h"

namespace ArcadeIdle::Checkpoint {

void CheckpointController::Describe(Engine::Type<CheckpointController>& type) {
  type.Field("logsEnabled", &CheckpointController::logsEnabled)
      .Field("checkpoints", &CheckpointController::checkpoints)
      .Action("TryPresentNext", &CheckpointController::TryPresentNext)
      .Action("CompleteActiveCheckpoint", &CheckpointController::CompleteActiveCheckpoint);
}

void CheckpointController::OnCreate() {
  for (const auto& checkpoint : checkpoints) checkpoint->Init(*this);
}

void CheckpointController::OnEnable() {
  for (const auto& checkpoint : checkpoints)
    WhileEnabled(checkpoint->OnComplete, &CheckpointController::OnCheckpointComplete);
}

void CheckpointController::OnStart() { TryPresentNext(); }

void CheckpointController::TryPresentNext() {
  _activeCheckpoints.clear();
  for (const auto& checkpoint : checkpoints) {
    if (checkpoint->IsPreconditionsMet() && !checkpoint->completed) _activeCheckpoints.push_back(checkpoint);
  }
  // The sort is stable, so equal priorities keep their order in the chain: priorities 1, 5, 5 give
  // the second, the third, then the first.
  std::ranges::stable_sort(_activeCheckpoints, std::ranges::greater{},
                           [](const Engine::Ref<Checkpoint>& checkpoint) { return checkpoint->priority; });
  if (!_activeCheckpoints.empty()) {
    Checkpoint& next = *_activeCheckpoints.front();
    if (!next.presented || next.presentUntilComplete) {
      PresentCheckpoint(next);
    } else {
      // Already presented, for instance before a restore: it becomes active without raising
      // OnPresent again, so that its completion still advances the chain.
      _activeCheckpoint = &next;
    }
  }
  RequestSave();
}

// Presents whatever it is given without testing preconditions or completion; that choice is the
// caller's.
void CheckpointController::PresentCheckpoint(Checkpoint& checkpoint) {
  checkpoint.presented = true;
  checkpoint.OnPresent.Raise(checkpoint);
  _activeCheckpoint = &checkpoint;
}

void CheckpointController::OnCheckpointComplete(Checkpoint& checkpoint) {
  // Any completion changes the stored flags, so it is saved even when the chain does not advance.
  if (_activeCheckpoint == &checkpoint) TryPresentNext();
  RequestSave();
}

void CheckpointController::CompleteActiveCheckpoint() {
  // Goes through SetComplete so that the event advances the chain. At the end of the chain the
  // last checkpoint is still held here but already completed, and the call does nothing.
  if (_activeCheckpoint) _activeCheckpoint->SetComplete();
}

CheckpointControllerEntity CheckpointController::GetEntity() {
  CheckpointControllerEntity entity;
  entity.checkpoints.reserve(checkpoints.size());
  for (const auto& checkpoint : checkpoints) {
    entity.checkpoints.push_back(
        {checkpoint->Name(), checkpoint->IsPreconditionsMet(), checkpoint->presented, checkpoint->completed});
  }
  return entity;
}

void CheckpointController::SetEntity(CheckpointControllerEntity entity) {
  // Entries are matched by index, so reordering the chain would give old flags to other
  // checkpoints. With five checkpoints and a record of three, the last two get no entry of their
  // own; surplus entries are ignored.
  const std::size_t count = std::min(checkpoints.size(), entity.checkpoints.size());
  for (std::size_t i = 0; i < count; ++i) {
    Checkpoint& checkpoint = *checkpoints[i];
    const CheckpointEntity& saved = entity.checkpoints[i];
    // This writes completed on other checkpoints. A precondition that comes later in the record
    // then gets its own saved flag back, while one that came earlier keeps the forced value.
    if (saved.preconditionsMet) checkpoint.ForcePreconditionsMet();
    checkpoint.presented = saved.presented;
    checkpoint.completed = saved.completed;
  }
  // The flags above were written without events, so the active checkpoint is chosen once here,
  // after all of them are in place.
  TryPresentNext();
}

void CheckpointController::Log(std::string_view content) const {
  if (logsEnabled) Engine::Log::Info("{}", content);
}

void CheckpointController::RequestSave() const {
  // The callback is empty until a saver sets it, and requests made before then are dropped.
  if (_onSave) _onSave();
}

}  // namespace ArcadeIdle::Checkpoint
