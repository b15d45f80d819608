#pragma once
/// PlayerSensorResource: keeps the list of growable resources within the player's reach that still have growth,
/// from contacts with colliders tagged "Resource".
#include <string_view>
#include <vector>

#include "engine/core/ref.h"
#include "engine/scene/component.h"

namespace ArcadeIdle::Resource {
class ResourceGrowable;
}

namespace ArcadeIdle::Player {

class PlayerSensorResource : public Engine::Component {
 public:
  static void Describe(Engine::Type<PlayerSensorResource>& type);

  /// The tag of growable resources' colliders.
  static constexpr std::string_view ResourceTag = "Resource";

  /// In the order they came within reach, each once.
  const std::vector<Engine::Ref<Resource::ResourceGrowable>>& ResourcesNearby() const { return _resourcesNearby; }

  /// Takes resource off the list and stops hearing its completion; then, with the list empty, ResourceLost.
  void RemoveResource(Resource::ResourceGrowable& resource);

 protected:
  void OnTriggerEnter(Engine::Collider& other) override;
  void OnTriggerStay(Engine::Collider& other) override;
  void OnTriggerExit(Engine::Collider& other) override;

  /// Hooks for kinds of sensor that react; a resource with growth came within reach.
  virtual void ResourceDetected(Resource::ResourceGrowable& /*resource*/) {}
  /// The list has become empty.
  virtual void ResourceLost() {}

 private:
  std::vector<Engine::Ref<Resource::ResourceGrowable>> _resourcesNearby;
};

}  // namespace ArcadeIdle::Player
