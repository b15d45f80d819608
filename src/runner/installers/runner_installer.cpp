/*
 * Wires the run's input: one shared SwerveInput, the mover found from the requesting object
 * upwards, and the three signals they listen to. SwerveInput is bound with its lifecycle because
 * it relies on Initialize, Tick and Dispose being called.
 */
#include "runner/installers/runner_installer.h"

#include "modules/injection/container.h"
#include "runner/input/swerve_input.h"
#include "runner/input/swerve_input_movement.h"
#include "runner/signals/runner_signals.h"

namespace Ostwick::Runner {

void RunnerInstaller::InstallBindings(Injection::Container& container) {
  container.BindWithLifecycle<SwerveInput>().AsSingle();
  container.Bind<SwerveInputMovement>().FromSameObjectOrParents();
  container.DeclareSignal<RunnerSignals::StartRunSignal>(Injection::Subscribers::Optional);
  container.DeclareSignal<RunnerSignals::BonusReachedSignal>(Injection::Subscribers::Optional);
  container.DeclareSignal<RunnerSignals::StopRunSignal>(Injection::Subscribers::Optional);
}

}  // namespace Ostwick::Runner
