#pragma once
/// ResourceSensorBase: a sensor on a running player's child that reports the resource sources it meets, in
/// colliders tagged "Resource", to its player.
#include <string_view>

#include "engine/scene/component.h"
#include "runner/resources/player_resource_base.h"

namespace Engine {
class Collider;
}

namespace Ostwick::Runner {

class ResourceSensorBase : public Engine::Component {
 public:
  static void Describe(Engine::Type<ResourceSensorBase>&) {}

  /// The tag of the colliders that sensors react to.
  static constexpr std::string_view resourceTag = "Resource";

  const Engine::Ref<PlayerResourceBase>& PlayerResource() const { return _playerResource; }
  bool IsActive() const { return _isActive; }

  virtual void Init(PlayerResourceBase& player) {
    _isActive = true;
    _playerResource = player;
  }
  virtual void Stop() { _isActive = false; }

 protected:
  /// The component T on other when other is tagged as a resource; nullptr otherwise.
  template <typename T>
  static T* Source(const Engine::Collider& other);

 private:
  Engine::Ref<PlayerResourceBase> _playerResource;
  bool _isActive = false;
};

}  // namespace Ostwick::Runner

#include "engine/physics/collider.h"
#include "engine/scene/scene_object.h"

template <typename T>
T* Ostwick::Runner::ResourceSensorBase::Source(const Engine::Collider& other) {
  const Engine::SceneObject& object = other.GetSceneObject();
  if (!object.CompareTag(resourceTag)) return nullptr;
  return object.GetComponent<T>();
}
