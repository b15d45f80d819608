/*
 * Fills the shaft in one pass at scene start: OnStart draws an index for each block, instantiates
 * that template as a child of this object and shifts it down past the blocks already placed.
 */
#include "gameplay/shaft/background_generator.h"

#include "engine/scene/application.h"

namespace Skarvel::Global {

void BackgroundGenerator::Describe(Engine::Type<BackgroundGenerator>& type) {
  type.Field("blockTemplates", &BackgroundGenerator::blockTemplates)
      .Field("yGap", &BackgroundGenerator::yGap)
      .Field("amount", &BackgroundGenerator::amount);
}

void BackgroundGenerator::OnStart() {
  _spawnedBlocks = 0;
  if (amount <= 0 || blockTemplates.empty()) return;
  for (int block = 0; block < amount; ++block) {
    const int index = ChooseIndex();
    Engine::SceneObject& spawned = App().Instantiate(blockTemplates[index]->Root(), &GetSceneObject());
    Engine::Transform& placed = spawned.GetTransform();
    placed.SetLocalPosition(Engine::Vector3(0, 0, 0));
    placed.SetLocalRotation(Engine::Math::Identity());
    // With yGap 10, the third block finds _spawnedBlocks at 2 and moves down 20.
    placed.Translate(Engine::Vector3(0, -yGap * static_cast<float>(_spawnedBlocks), 0), true);
    _lastIndex = index;
    ++_spawnedBlocks;
  }
}

int BackgroundGenerator::ChooseIndex() {
  const int count = static_cast<int>(blockTemplates.size());
  // With a single template there is nothing else to draw.
  if (count == 1) return 0;
  int index = 0;
  // Ends only because count is at least 2 here: OnStart has turned away an empty list.
  do {
    index = App().GetRandom().Range(0, count);
  } while (index == _lastIndex);
  return index;
}

}  // namespace Skarvel::Global
