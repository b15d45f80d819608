/*
 * Pairs the toolkit's component and asset classes with the strings they are registered under.
 * RegisterTypes is a flat run of Register calls on the registry it is given and keeps no state of
 * its own. The calls go group by group: input and installer, path, track, obstacles, then
 * resources. Among the resource classes, a base comes before the classes whose Describe names it
 * through Base.
 */
#include "runner/register_types.h"

#include "runner/follower/complex_path_follower.h"
#include "runner/follower/player_aim.h"
#include "runner/follower/simple_path_follower.h"
#include "runner/input/debug_start_run.h"
#include "runner/input/swerve_input_movement.h"
#include "runner/installers/runner_installer.h"
#include "runner/obstacles/hammer_drop.h"
#include "runner/obstacles/move_local_loop.h"
#include "runner/obstacles/pendulum_motion.h"
#include "runner/path/block.h"
#include "runner/path/node_complex.h"
#include "runner/path/path.h"
#include "runner/path/target.h"
#include "runner/resources/demo_resource_visualizer.h"
#include "runner/resources/player_resource_multiple_resources.h"
#include "runner/resources/player_resource_single_resource.h"
#include "runner/resources/resource_drop.h"
#include "runner/resources/resource_processor_base.h"
#include "runner/resources/resource_trigger_drop.h"
#include "runner/resources/resource_trigger_drop_continuous.h"
#include "runner/resources/resource_trigger_gain.h"
#include "runner/resources/resource_ui.h"
#include "runner/track/block_section.h"
#include "runner/track/gate_data_loader.h"
#include "runner/track/linear_path_creator.h"
#include "runner/track/runner_curved_path_creator.h"
#include "runner/track/runner_turned_path_creator.h"

namespace Ostwick::Runner {

void RegisterTypes(Engine::TypeRegistry& types) {
  types.Register<SwerveInputMovement>("SwerveInputMovement");
  types.Register<Debug_StartRun>("Debug_StartRun");
  types.Register<RunnerInstaller>("RunnerInstaller");

  // PathCreator is a sibling namespace, found through the enclosing Ostwick. The strings leave the
  // namespace out, so two classes with the same short name would ask for the same string.
  types.Register<PathCreator::NodeBase>("NodeBase");
  types.Register<PathCreator::NodeComplex>("NodeComplex");
  types.Register<PathCreator::Target>("Target");
  types.Register<PathCreator::Block>("Block");
  types.Register<PathCreator::Path>("Path");
  types.Register<PathCreator::SimplePathFollower>("SimplePathFollower");
  types.Register<PathCreator::ComplexPathFollower>("ComplexPathFollower");
  types.Register<PathCreator::PlayerAim>("PlayerAim");

  types.Register<GateData>("GateData");
  types.Register<GateDataLoader>("GateDataLoader");
  types.Register<BlockSection>("BlockSection");
  types.Register<LinearPathCreator>("LinearPathCreator");
  types.Register<RunnerCurvedPathCreator>("RunnerCurvedPathCreator");
  types.Register<RunnerTurnedPathCreator>("RunnerTurnedPathCreator");

  // The leading :: is needed: inside Ostwick::Runner a bare Runner means that namespace, so
  // Runner::Core would be looked for in there and not at global scope.
  types.Register<::Runner::Core::HammerDrop>("HammerDrop");
  types.Register<::Runner::Core::MoveLocalLoop>("MoveLocalLoop");
  types.Register<::Runner::Core::PendulumMotion>("PendulumMotion");

  // Another layer has a resource data of its own under the short name.
  types.Register<ResourceData>("Ostwick.Runner.ResourceData");
  // Abstract, since ProcessResources is pure virtual: an object has to be of a derived class such
  // as ResourceProcessor_Max.
  types.Register<ResourceProcessorBase>("ResourceProcessorBase");
  types.Register<ResourceProcessor_Max>("ResourceProcessor_Max");
  types.Register<ResourceGain>("ResourceGain");
  types.Register<ResourceGainCollectible>("ResourceGainCollectible");
  types.Register<ResourceDrop>("ResourceDrop");
  // Its own gains and drops change nothing; the two classes after it do the counting.
  types.Register<PlayerResourceBase>("PlayerResourceBase");
  types.Register<PlayerResource_SingleResource>("PlayerResource_SingleResource");
  types.Register<PlayerResource_MultipleResources>("PlayerResource_MultipleResources");
  types.Register<ResourceSensorBase>("ResourceSensorBase");
  types.Register<ResourceTriggerDrop>("ResourceTriggerDrop");
  types.Register<ResourceTriggerDropContinuous>("ResourceTriggerDropContinuous");
  types.Register<ResourceTriggerGain>("ResourceTriggerGain");
  types.Register<ResourceUI>("ResourceUI");
  types.Register<Demo_ResourceVisualizer>("Demo_ResourceVisualizer");
}

}  // namespace Ostwick::Runner
