/*
 * Logs a line for each hit or heal through the injected logger, which Construct must have set
 * first.
 */
#include "framework/samples/sample_spawnable_behaviour_monster.h"

#include <string>

namespace Vexmoor::Lite::Samples {

void SampleSpawnableBehaviourMonster::Hit() { _logger->Log("Behaviour monster hits"); }

void SampleSpawnableBehaviourMonster::Heal(int points) {
  _logger->Log("Behaviour monster heals: " + std::to_string(points));
}

}  // namespace Vexmoor::Lite::Samples
