/*
 * Fires the start signal that wakes SwerveInputMovement, setting its flag first so that later
 * presses are ignored.
 */
#include "runner/input/debug_start_run.h"

#include "engine/scene/application.h"
#include "runner/signals/runner_signals.h"

namespace Ostwick::Runner {

void Debug_StartRun::OnFrame() {
  if (_started || !App().GetPointer().WentDown()) return;
  _started = true;
  _signalBus->Fire(RunnerSignals::StartRunSignal{});
}

}  // namespace Ostwick::Runner
