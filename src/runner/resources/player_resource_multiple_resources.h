#pragma once
/// PlayerResource_MultipleResources: one amount per kind collected, in collection order; a kind whose amount falls
/// below zero is forgotten, and after each change the processor chooses which amount to show.
#include <vector>

#include "runner/resources/player_resource_base.h"
#include "runner/resources/resource_processor_base.h"

namespace Ostwick::Runner {

class PlayerResource_MultipleResources final : public PlayerResourceBase {
 public:
  static void Describe(Engine::Type<PlayerResource_MultipleResources>& type) {
    type.Base<PlayerResourceBase>().Field("resourceProcessorBase",
                                          &PlayerResource_MultipleResources::resourceProcessorBase);
  }

  /// Needed: without it the player logs an error and counts nothing.
  Engine::Ref<ResourceProcessorBase> resourceProcessorBase;

  const std::vector<Engine::Ref<Runner::ResourceData>>& ResourceDatasCollected() const {
    return _resourceDatasCollected;
  }
  const std::vector<ResourceEntity>& ResourceEntitiesCollected() const { return _resourceEntitiesCollected; }

  void GainResource(const ResourceGain& gain) override;
  using PlayerResourceBase::DropResource;
  void DropResource(const ResourceDrop& drop, float amount) override;

 private:
  void OnStart() override;
  bool HasProcessor();
  void Apply(const Engine::Ref<Runner::ResourceData>& kind, float amount);
  void Process();

  // One entry per kind collected, in collection order; the two change together.
  std::vector<Engine::Ref<Runner::ResourceData>> _resourceDatasCollected;
  std::vector<ResourceEntity> _resourceEntitiesCollected;
  bool _faultLogged = false;
};

}  // namespace Ostwick::Runner
