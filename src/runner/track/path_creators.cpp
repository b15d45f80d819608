// The random track generators.
#include "engine/core/log.h"
#include "engine/scene/application.h"
#include "runner/track/runner_curved_path_creator.h"
#include "runner/track/runner_turned_path_creator.h"

namespace Ostwick::Runner {
namespace {

// Picks one entry uniformly. The list must not be empty, which the caller checks first; Range
// leaves out its upper bound, so size() itself is never drawn.
const Engine::Ref<Engine::Template>& Draw(Engine::Random& random,
                                          const std::vector<Engine::Ref<Engine::Template>>& from) {
  return from[static_cast<std::size_t>(random.Range(0, static_cast<int>(from.size())))];
}

}  // namespace

void RunnerCurvedPathCreator::Generate() {
  // Checked before the list is cleared, so a failed call keeps the earlier track. With no middle
  // blocks, an empty choice of blocks is fine.
  if (start.empty() || end.empty() || (middleBlocks > 0 && blocks.empty())) {
    Engine::Log::Error("{} needs at least one start, one end and, for middle blocks, one block to choose from",
                       DebugName());
    return;
  }
  Engine::Random& random = App().GetRandom();
  _list.clear();
  _list.push_back(Draw(random, start));
  for (int i = 0; i < middleBlocks; ++i) _list.push_back(Draw(random, blocks));
  _list.push_back(Draw(random, end));
}

void RunnerTurnedPathCreator::Generate() {
  if (preTurnUnitsMin > preTurnUnitsMax) {
    Engine::Log::Error("{}: preTurnUnitsMin ({}) is above preTurnUnitsMax ({})", DebugName(), preTurnUnitsMin,
                       preTurnUnitsMax);
    return;
  }
  Engine::Random& random = App().GetRandom();
  _list.clear();
  _list.push_back(start);
  bool turned = false;
  // The first right turn is not remembered here, so the second turn goes left.
  bool lastWasLeft = false;
  for (int i = 1; i <= turns; ++i) {
    // The upper bound is excluded, so the + 1 lets a run reach preTurnUnitsMax.
    const int units = random.Range(preTurnUnitsMin, preTurnUnitsMax + 1);
    for (int unit = 0; unit < units; ++unit) _list.push_back(unitBlock);
    if (!turned) {
      // The first turn goes right, even after the last run.
      _list.push_back(turnRight);
      turned = true;
    } else if (i < turns) {
      // Past the first turn, a turn only joins two runs, so the last run leads straight to the
      // end. With 3 turns the list is start, run, right, run, left, run, end; a fourth adds
      // another right.
      _list.push_back(lastWasLeft ? turnRight : turnLeft);
      lastWasLeft = !lastWasLeft;
    }
  }
  _list.push_back(end);
}

}  // namespace Ostwick::Runner
