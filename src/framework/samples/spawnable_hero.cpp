/*
 * Heals by reading the health from the save store, adding the points and writing the sum back. The
 * hero object holds no health, so heroes that share a store share one total.
 */
#include "framework/samples/spawnable_hero.h"

#include <fmt/format.h>

namespace Vexmoor::Lite::Samples {

namespace {
constexpr int startingHealth = 100;
}

SpawnableHero::SpawnableHero(float speed, Engine::Ref<ILogger> logger, Engine::Ref<Utils::ISaveSystem> saveSystem)
    : _logger(std::move(logger)), _saveSystem(std::move(saveSystem)), _healSpeed(speed) {}

SpawnableHero::SpawnableHero(float speed, Injection::Resolver& resolver)
    : SpawnableHero(speed, resolver.Get<ILogger>(), resolver.Get<Utils::ISaveSystem>()) {}

void SpawnableHero::Hit() { _logger->Log("Hero hits"); }

void SpawnableHero::Heal(int points) {
  _logger->Log(fmt::format("Hero heals at speed: {}", _healSpeed));
  // With nothing stored, Heal(5) gives 100 + 5 = 105; the next Heal(5) reads 105 and gives 110.
  const int health = _saveSystem->GetValue<int>(healthKey, startingHealth) + points;
  _saveSystem->SetValue<int>(healthKey, health, Utils::SaveMode::Normal);
  _logger->Log(fmt::format("Hero Current health: {}", health));
}

}  // namespace Vexmoor::Lite::Samples
