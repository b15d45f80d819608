#pragma once
/// BackgroundGenerator: stacks random background blocks down the shaft when its scene starts, block i yGap × i
/// below the generator, never the same template twice in a row.
#include <vector>

#include "engine/scene/assets.h"
#include "engine/scene/component.h"

namespace Skarvel::Global {

class BackgroundGenerator final : public Engine::Component {
 public:
  static void Describe(Engine::Type<BackgroundGenerator>& type);

  std::vector<Engine::Ref<Engine::Template>> blockTemplates;
  /// World units between the tops of neighbouring blocks.
  float yGap = 10;
  int amount = 30;

 private:
  void OnStart() override;
  /// A template index other than the last one used, when there are two or more templates.
  int ChooseIndex();

  int _lastIndex = 0;
  int _spawnedBlocks = 0;
};

}  // namespace Skarvel::Global
