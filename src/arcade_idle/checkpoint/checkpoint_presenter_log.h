#pragma once
/// CheckpointPresenterLog: writes a log line when its checkpoint is presented.
#include "arcade_idle/checkpoint/checkpoint_presenter_base.h"

namespace ArcadeIdle::Checkpoint {

class CheckpointPresenterLog final : public CheckpointPresenterBase {
 public:
  static void Describe(Engine::Type<CheckpointPresenterLog>& type) { type.Base<CheckpointPresenterBase>(); }

  /// Logs "Present on " and the checkpoint's asset name.
  void Present() override;
};

}  // namespace ArcadeIdle::Checkpoint
