#pragma once
/// SampleSpawnableBehaviourMonster: the injection sample's spawnable as a component, made by the spawnable factory
/// on a new object under "Enemies".
#include <utility>

#include "engine/scene/component.h"
#include "framework/samples/sample_logger.h"
#include "framework/samples/spawnable.h"

namespace Vexmoor::Lite::Samples {

class SampleSpawnableBehaviourMonster final : public Engine::Component, public ISpawnable {
 public:
  static void Describe(Engine::Type<SampleSpawnableBehaviourMonster>& type) {
    type.Inject(&SampleSpawnableBehaviourMonster::Construct);
  }

  void Construct(Engine::Ref<ILogger> logger) { _logger = std::move(logger); }

  void Hit() override;
  void Heal(int points) override;

 private:
  Engine::Ref<ILogger> _logger;
};

}  // namespace Vexmoor::Lite::Samples
