/*
 * Holds the flags of one goal and announces its completion. SetComplete is the one method here
 * that raises OnComplete, and the controller listens to that event to advance its chain. The other
 * ways of setting completed write the flag silently, so their callers must see to the controller
 * themselves. The authoring actions use the controller, so Init has to come first.
 */
#include "arcade_idle/checkpoint/checkpoint.h"

#include <algorithm>

#include "arcade_idle/checkpoint/checkpoint_controller.h"
#include "engine/core/log.h"

namespace ArcadeIdle::Checkpoint {

void Checkpoint::Describe(Engine::Type<Checkpoint>& type) {
  type.Field("preconditions", &Checkpoint::preconditions)
      .Field("priority", &Checkpoint::priority)
      .Field("presented", &Checkpoint::presented)
      .Field("presentUntilComplete", &Checkpoint::presentUntilComplete)
      .Field("completed", &Checkpoint::completed)
      .Action("Editor_ForceSatisfyPreconditions", &Checkpoint::Editor_ForceSatisfyPreconditions)
      .Action("Editor_SetComplete", &Checkpoint::Editor_SetComplete);
}

void Checkpoint::Init(CheckpointController& controller) {
  _controller = &controller;
  presented = false;
  completed = false;
}

bool Checkpoint::IsPreconditionsMet() const {
  // Looks only at the direct preconditions' own flags and does not follow the chain further back.
  return std::ranges::all_of(preconditions,
                             [](const Engine::Ref<Checkpoint>& precondition) { return precondition->completed; });
}

void Checkpoint::SetComplete() {
  if (completed) return;
  // Set before the event is raised, because the controller picks the next checkpoint inside that
  // call and would otherwise find this one still incomplete.
  completed = true;
  OnComplete.Raise(*this);
}

void Checkpoint::SetCompleteIfPreconditionsMet() {
  if (IsPreconditionsMet()) SetComplete();
}

void Checkpoint::ForcePreconditionsMet() {
  for (const auto& precondition : preconditions) precondition->completed = true;
}

void Checkpoint::LogPreconditionsMet() const {
  Engine::Log::Info("IsPreconditionsMet ? {}", IsPreconditionsMet() ? "True" : "False");
}

void Checkpoint::Editor_ForceSatisfyPreconditions() {
  ForcePreconditionsMet();
  // Forcing raised no event, so the controller is told by hand. It re-evaluates only if this
  // checkpoint is the active one, but requests a save either way.
  _controller->OnCheckpointComplete(*this);
}

void Checkpoint::Editor_SetComplete() {
  SetComplete();
  _controller->PresentCheckpoint(*this);
}

}  // namespace ArcadeIdle::Checkpoint
