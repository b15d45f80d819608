#pragma once
/// LinearPathCreator: lists a track's block templates in a fixed order: the start, every middle block, the end.
#include <vector>

#include "engine/scene/assets.h"
#include "engine/scene/component.h"

namespace Ostwick::Runner {

class LinearPathCreator final : public Engine::Component {
 public:
  static void Describe(Engine::Type<LinearPathCreator>& type) {
    type.Field("start", &LinearPathCreator::start)
        .Field("end", &LinearPathCreator::end)
        .Field("middleBlocks", &LinearPathCreator::middleBlocks)
        .Action("Generate", &LinearPathCreator::Generate);
  }

  Engine::Ref<Engine::Template> start;
  Engine::Ref<Engine::Template> end;
  std::vector<Engine::Ref<Engine::Template>> middleBlocks;

  /// Rebuilds the list.
  void Generate() {
    _pathBlocks.clear();
    _pathBlocks.push_back(start);
    _pathBlocks.insert(_pathBlocks.end(), middleBlocks.begin(), middleBlocks.end());
    _pathBlocks.push_back(end);
  }
  /// The blocks in track order, as the last Generate left them; for whoever places them.
  const std::vector<Engine::Ref<Engine::Template>>& PathBlocks() const { return _pathBlocks; }

 private:
  std::vector<Engine::Ref<Engine::Template>> _pathBlocks;
};

}  // namespace Ostwick::Runner
