#pragma once
/// RunnerTurnedPathCreator: lists a track's block templates as straight runs of unit blocks, of random lengths,
/// joined by turns that alternate after a first right turn, between a start and an end.
#include <vector>

#include "engine/scene/assets.h"
#include "engine/scene/component.h"

namespace Ostwick::Runner {

class RunnerTurnedPathCreator final : public Engine::Component {
 public:
  static void Describe(Engine::Type<RunnerTurnedPathCreator>& type) {
    type.Field("start", &RunnerTurnedPathCreator::start)
        .Field("end", &RunnerTurnedPathCreator::end)
        .Field("turnRight", &RunnerTurnedPathCreator::turnRight)
        .Field("turnLeft", &RunnerTurnedPathCreator::turnLeft)
        .Field("unitBlock", &RunnerTurnedPathCreator::unitBlock)
        .Field("unitLength", &RunnerTurnedPathCreator::unitLength)
        .Field("cornerOffset", &RunnerTurnedPathCreator::cornerOffset)
        .Field("turns", &RunnerTurnedPathCreator::turns)
        .Field("preTurnUnitsMin", &RunnerTurnedPathCreator::preTurnUnitsMin)
        .Field("preTurnUnitsMax", &RunnerTurnedPathCreator::preTurnUnitsMax)
        .Action("Generate", &RunnerTurnedPathCreator::Generate);
  }

  Engine::Ref<Engine::Template> start;
  Engine::Ref<Engine::Template> end;
  Engine::Ref<Engine::Template> turnRight;
  Engine::Ref<Engine::Template> turnLeft;
  Engine::Ref<Engine::Template> unitBlock;
  /// For whoever places the blocks: a unit block's length and a turn's offset, in world units.
  float unitLength = 10;
  float cornerOffset = 12;
  /// Straight runs.
  int turns = 3;
  /// Unit blocks in each run, drawn uniformly between the two, both included; the least must not pass the most.
  int preTurnUnitsMin = 10;
  int preTurnUnitsMax = 20;

  /// Rebuilds the list; logs an error and leaves it as it was when the run lengths are out of order.
  void Generate();
  const std::vector<Engine::Ref<Engine::Template>>& List() const { return _list; }

 private:
  std::vector<Engine::Ref<Engine::Template>> _list;
};

}  // namespace Ostwick::Runner
