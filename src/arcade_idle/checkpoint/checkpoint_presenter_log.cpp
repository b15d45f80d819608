/*
 * Logs the checkpoint's name when Present runs; completion logs nothing, as StopPresenting is not
 * overridden.
 */
#include "arcade_idle/checkpoint/checkpoint_presenter_log.h"

#include "engine/core/log.h"

namespace ArcadeIdle::Checkpoint {

void CheckpointPresenterLog::Present() { Engine::Log::Info("Present on {}", checkpoint->Name()); }

}  // namespace ArcadeIdle::Checkpoint
