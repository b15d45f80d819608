#pragma once
/// SpawnableHero: the injection sample's hero, made by its factory from a heal speed; its health lives in the save
/// store.
#include "engine/core/ref.h"
#include "framework/samples/sample_logger.h"
#include "framework/save/save_system.h"
#include "modules/injection/factory.h"
#include "modules/injection/resolver.h"

namespace Vexmoor::Lite::Samples {

class SpawnableHero final : public Engine::Object {
 public:
  /// The container's factory of heroes: Create(healSpeed).
  class Factory final : public Injection::Factory<SpawnableHero, float> {};

  static constexpr std::string_view healthKey = "LiteSamples_HeroHealth";

  SpawnableHero(float speed, Engine::Ref<ILogger> logger, Engine::Ref<Utils::ISaveSystem> saveSystem);
  /// As the factory makes it: the logger and the save store from the container.
  SpawnableHero(float speed, Injection::Resolver& resolver);

  void Hit();
  /// Adds points to the stored health (100 when none is stored) and logs the new value.
  void Heal(int points);

 private:
  Engine::Ref<ILogger> _logger;
  Engine::Ref<Utils::ISaveSystem> _saveSystem;
  float _healSpeed;
};

}  // namespace Vexmoor::Lite::Samples
