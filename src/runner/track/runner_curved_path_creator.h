#pragma once
/// RunnerCurvedPathCreator: lists a track's block templates as a random start, a number of random middle blocks
/// (repeats allowed) and a random end.
#include <vector>

#include "engine/scene/assets.h"
#include "engine/scene/component.h"

namespace Ostwick::Runner {

class RunnerCurvedPathCreator final : public Engine::Component {
 public:
  static void Describe(Engine::Type<RunnerCurvedPathCreator>& type) {
    type.Field("middleBlocks", &RunnerCurvedPathCreator::middleBlocks)
        .Field("start", &RunnerCurvedPathCreator::start)
        .Field("blocks", &RunnerCurvedPathCreator::blocks)
        .Field("end", &RunnerCurvedPathCreator::end)
        .Action("Generate", &RunnerCurvedPathCreator::Generate);
  }

  int middleBlocks = 3;
  // Templates whose roots are BlockSections. start and end must not be empty, nor blocks while middleBlocks > 0.
  std::vector<Engine::Ref<Engine::Template>> start;
  std::vector<Engine::Ref<Engine::Template>> blocks;
  std::vector<Engine::Ref<Engine::Template>> end;

  /// Rebuilds the list, each entry drawn uniformly; logs an error and leaves the list as it was when a needed
  /// choice is empty.
  void Generate();
  const std::vector<Engine::Ref<Engine::Template>>& List() const { return _list; }

 private:
  std::vector<Engine::Ref<Engine::Template>> _list;
};

}  // namespace Ostwick::Runner
