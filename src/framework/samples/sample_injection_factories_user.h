#pragma once
/// SampleInjectionFactoriesUser: shows the container's factories when its scene starts: a spawnable without
/// arguments and a hero from a heal speed.
#include "engine/scene/component.h"
#include "framework/samples/spawnable_factory.h"
#include "framework/samples/spawnable_hero.h"

namespace Vexmoor::Lite::Samples {

class SampleInjectionFactoriesUser final : public Engine::Component {
 public:
  static void Describe(Engine::Type<SampleInjectionFactoriesUser>& type) {
    type.Inject(&SampleInjectionFactoriesUser::Construct);
  }

  void Construct(Engine::Ref<SpawnableFactory> spawnableFactory, Engine::Ref<SpawnableHero::Factory> heroFactory);

 private:
  void OnStart() override;

  Engine::Ref<SpawnableFactory> _spawnableFactory;
  Engine::Ref<SpawnableHero::Factory> _heroFactory;
};

}  // namespace Vexmoor::Lite::Samples
