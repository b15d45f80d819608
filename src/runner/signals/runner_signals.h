#pragma once
/// RunnerSignals: the three signals of a run, fired on the signal bus: the run starts, reaches its bonus stretch,
/// or stops. A sender makes a new one for every fire.
namespace Ostwick::Runner {

struct RunnerSignals {
  struct StartRunSignal {};
  struct BonusReachedSignal {};
  struct StopRunSignal {};
};

}  // namespace Ostwick::Runner
