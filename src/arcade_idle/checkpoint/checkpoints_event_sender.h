#pragma once
/// CheckpointsEventSender: reports each presentation and completion of the objective chain's checkpoints to the
/// analytics manager, as a game start and a game completion named by the checkpoint's place and name.
#include <string>
#include <vector>

#include "arcade_idle/checkpoint/checkpoint.h"
#include "arcade_idle/checkpoint/checkpoint_controller.h"
#include "engine/core/ref.h"
#include "engine/scene/component.h"

namespace Vexmoor::Analytics {
class AnalyticsManager;
}

namespace ArcadeIdle::Global {

class CheckpointsEventSender final : public Engine::Component {
 public:
  static void Describe(Engine::Type<CheckpointsEventSender>& type);

  /// Content that leaves it empty gets the controller on the same object.
  Engine::Ref<Checkpoint::CheckpointController> checkpointController;
  /// The checkpoints reported, in the order that names them.
  std::vector<Engine::Ref<Checkpoint::Checkpoint>> checkpoints;

  /// Authoring action: takes the controller's list.
  void UpdateCheckpoints();
  /// The checkpoint's index in this list (-1 when it is not there), "_" and its asset name: "0_Tutorial".
  std::string GetEventName(const Checkpoint::Checkpoint& checkpoint) const;

 private:
  void OnLoaded() override;
  void OnEnable() override;
  void OnCheckpointPresent(Checkpoint::Checkpoint& checkpoint);
  void OnCheckpointComplete(Checkpoint::Checkpoint& checkpoint);

  Engine::Ref<Vexmoor::Analytics::AnalyticsManager> _analyticsManager;
};

}  // namespace ArcadeIdle::Global
