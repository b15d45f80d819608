/*
 * Each call only writes a log line; the monster keeps no health, so healing changes no state.
 */
#include "framework/samples/spawnable.h"

#include <string>

#include "framework/samples/sample_logger.h"

namespace Vexmoor::Lite::Samples {

void SpawnableMonster::Hit() { _logger->Log("Monster hits"); }

void SpawnableMonster::Heal(int points) { _logger->Log("Monster heals: " + std::to_string(points)); }

}  // namespace Vexmoor::Lite::Samples
