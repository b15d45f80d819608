#include "runner/register_types.h"

#include "runner/input/debug_start_run.h"
#include "runner/input/swerve_input_movement.h"
#include "runner/installers/runner_installer.h"

namespace Ostwick::Runner {

void RegisterTypes(Engine::TypeRegistry& types) {
  types.Register<SwerveInputMovement>("SwerveInputMovement");
  types.Register<Debug_StartRun>("Debug_StartRun");
  types.Register<RunnerInstaller>("RunnerInstaller");
}

}  // namespace Ostwick::Runner
