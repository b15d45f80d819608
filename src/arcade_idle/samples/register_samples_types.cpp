/*
 * Ties each sample component class to the name it is registered under. SampleInstaller is the one
 * whose name differs from its class: content has to call it ArcadeIdleSampleInstaller.
 */
#include "arcade_idle/samples/register_samples_types.h"

#include "arcade_idle/samples/land_blocks_entity.h"
#include "arcade_idle/samples/land_entity_saver.h"
#include "arcade_idle/samples/on_screen_stick.h"
#include "arcade_idle/samples/plant_hitter.h"
#include "arcade_idle/samples/sample_installer.h"

namespace ArcadeIdle::Samples {

void RegisterTypes(Engine::TypeRegistry& types) {
  types.Register<OnScreenStick>("OnScreenStick");
  types.Register<PlantHitter>("PlantHitter");
  types.Register<SampleInstaller>("ArcadeIdleSampleInstaller");
  types.Register<LandBlocksEntity>("LandBlocksEntity");
  types.Register<LandEntitySaver>("LandEntitySaver");
}

}  // namespace ArcadeIdle::Samples
