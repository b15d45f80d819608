/*
 * Receives two factories by injection and, at start, makes one object from each and calls it.
 */
#include "framework/samples/sample_injection_factories_user.h"

namespace Vexmoor::Lite::Samples {

void SampleInjectionFactoriesUser::Construct(Engine::Ref<SpawnableFactory> spawnableFactory,
                                             Engine::Ref<SpawnableHero::Factory> heroFactory) {
  _spawnableFactory = std::move(spawnableFactory);
  _heroFactory = std::move(heroFactory);
}

void SampleInjectionFactoriesUser::OnStart() {
  ISpawnable& spawnable = _spawnableFactory->Create();
  spawnable.Hit();
  spawnable.Heal(50);
  // Owned by this function, so the hero is destroyed when OnStart returns; 5 is its heal speed.
  const std::unique_ptr<SpawnableHero> hero = _heroFactory->Create(5);
  hero->Hit();
  hero->Heal(20);
}

}  // namespace Vexmoor::Lite::Samples
