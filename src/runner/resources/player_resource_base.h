#pragma once
/// PlayerResourceBase: what a running player holds of its resources; the resource sensors below it report what the
/// player meets, and each variant counts gains and drops its own way.
#include <optional>
#include <vector>

#include "engine/core/event.h"
#include "engine/scene/component.h"
#include "runner/resources/resource_data.h"
#include "runner/resources/resource_entity.h"

namespace Ostwick::Runner {

class ResourceDrop;
class ResourceGain;
class ResourceSensorBase;

class PlayerResourceBase : public Engine::Component {
 public:
  static void Describe(Engine::Type<PlayerResourceBase>& type);

  /// Raised with the resource to show and its amount after a gain or a drop.
  Engine::Event<const Runner::ResourceData&, const Runner::ResourceEntity&> OnResourceUpdated;

  /// The entity last chosen for display; only the multiple-resource variant chooses one.
  const std::optional<Runner::ResourceEntity>& GetResourceEntity() const { return _resourceEntity; }

  /// Wakes every sensor gathered at the start and makes this player theirs.
  void Init();
  void Stop();

  virtual void GainResource(const ResourceGain& gain);
  /// Takes the drop's whole amount.
  void DropResource(const ResourceDrop& drop);
  /// Takes amount of the drop's resource: a continuous drop takes its share of a physics step.
  virtual void DropResource(const ResourceDrop& drop, float amount);

 protected:
  void OnStart() override;

  std::optional<Runner::ResourceEntity> _resourceEntity;

 private:
  std::vector<Engine::Ref<ResourceSensorBase>> _resourceSensors;
};

}  // namespace Ostwick::Runner
