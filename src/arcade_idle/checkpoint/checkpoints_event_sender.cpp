/*
 * Passes the checkpoints' present and complete events on to the analytics manager, under a name
 * that GetEventName builds from the position in the component's own list. That list comes from
 * content or from UpdateCheckpoints, and OnEnable subscribes to what it holds at that moment.
 */
#include "arcade_idle/checkpoint/checkpoints_event_sender.h"

#include <fmt/format.h>

#include <algorithm>
#include <cstddef>

#include "engine/scene/scene_object.h"
#include "framework/analytics/analytics_manager.h"

namespace ArcadeIdle::Global {

void CheckpointsEventSender::Describe(Engine::Type<CheckpointsEventSender>& type) {
  type.Inject(&CheckpointsEventSender::_analyticsManager)
      .Field("checkpointController", &CheckpointsEventSender::checkpointController)
      .Field("checkpoints", &CheckpointsEventSender::checkpoints)
      .Action("UpdateCheckpoints", &CheckpointsEventSender::UpdateCheckpoints);
}

void CheckpointsEventSender::OnLoaded() {
  if (!checkpointController) checkpointController = GetSceneObject().GetComponent<Checkpoint::CheckpointController>();
}

// The list is copied, so a later change to the controller's list does not show here until the
// action runs again. Reordering it changes the index in the reported names.
void CheckpointsEventSender::UpdateCheckpoints() { checkpoints = checkpointController->Checkpoints(); }

void CheckpointsEventSender::OnEnable() {
  // Checkpoints put into the list after this loop are not heard until the component is enabled
  // again.
  for (const auto& checkpoint : checkpoints) {
    WhileEnabled(checkpoint->OnComplete, &CheckpointsEventSender::OnCheckpointComplete);
  }
  for (const auto& checkpoint : checkpoints) {
    WhileEnabled(checkpoint->OnPresent, &CheckpointsEventSender::OnCheckpointPresent);
  }
}

void CheckpointsEventSender::OnCheckpointPresent(Checkpoint::Checkpoint& checkpoint) {
  _analyticsManager->OnGameStarted(GetEventName(checkpoint));
}

void CheckpointsEventSender::OnCheckpointComplete(Checkpoint::Checkpoint& checkpoint) {
  _analyticsManager->OnGameCompleted(GetEventName(checkpoint));
}

std::string CheckpointsEventSender::GetEventName(const Checkpoint::Checkpoint& checkpoint) const {
  // Matches by address, not by name: two checkpoints that share a name still get different
  // indices, and one listed twice reports its first place.
  const auto found = std::find(checkpoints.begin(), checkpoints.end(), &checkpoint);
  // Without the test, a missing checkpoint would get the list's size as its index: 3 in a list of
  // three, which looks like a real place.
  const std::ptrdiff_t index = found == checkpoints.end() ? -1 : found - checkpoints.begin();
  return fmt::format("{}_{}", index, checkpoint.Name());
}

}  // namespace ArcadeIdle::Global
