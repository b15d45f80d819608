/*
 * Tracks reachable resources from trigger contacts: entering only logs and calls the detection
 * hook, staying puts a resource on the list, and leaving or completion takes it off through
 * RemoveResource. Listing a resource and hearing its completion event begin and end together.
 */
#include "arcade_idle/player/player_sensor_resource.h"

#include <algorithm>

#include "arcade_idle/resource/resource_growable.h"
#include "engine/core/log.h"
#include "engine/physics/collider.h"
#include "engine/scene/scene_object.h"

namespace ArcadeIdle::Player {

namespace {

/// The growable resource of a collider tagged "Resource", on its object or above. Inactive objects count: a
/// plant whose object is being hidden or destroyed reports its last contact while it is already inactive.
Resource::ResourceGrowable* ResourceOf(const Engine::Collider& collider) {
  const Engine::SceneObject& object = collider.GetSceneObject();
  if (!object.CompareTag(PlayerSensorResource::ResourceTag)) return nullptr;
  return object.GetComponentInParent<Resource::ResourceGrowable>(true);
}

}  // namespace

void PlayerSensorResource::Describe(Engine::Type<PlayerSensorResource>&) {}

void PlayerSensorResource::OnTriggerEnter(Engine::Collider& other) {
  const Engine::SceneObject& object = other.GetSceneObject();
  Engine::Log::Info("{}", object.Name());
  if (!object.CompareTag(ResourceTag)) return;
  Engine::Log::Info("Resource tag found");
  Resource::ResourceGrowable* resource = ResourceOf(other);
  if (resource == nullptr) return;
  Engine::Log::Info("ResourceBase Found");
  if (resource->HasRemaining()) ResourceDetected(*resource);
}

void PlayerSensorResource::OnTriggerStay(Engine::Collider& other) {
  Resource::ResourceGrowable* resource = ResourceOf(other);
  // Growth is checked at every stay contact, so a resource taken off on completion is listed again
  // once it has growth while still in reach.
  if (resource == nullptr || !resource->HasRemaining()) return;
  // Stay contacts repeat, so without this search the same resource would be listed and subscribed
  // to many times.
  if (std::find(_resourcesNearby.begin(), _resourcesNearby.end(), resource) != _resourcesNearby.end()) return;
  _resourcesNearby.emplace_back(resource);
  resource->OnResourceComplete.Add(this, &PlayerSensorResource::RemoveResource);
}

void PlayerSensorResource::OnTriggerExit(Engine::Collider& other) {
  // Growth is not asked for here, so a used-up resource is taken off too.
  if (Resource::ResourceGrowable* resource = ResourceOf(other)) RemoveResource(*resource);
}

void PlayerSensorResource::RemoveResource(Resource::ResourceGrowable& resource) {
  if (const auto found = std::find(_resourcesNearby.begin(), _resourcesNearby.end(), &resource);
      found != _resourcesNearby.end()) {
    _resourcesNearby.erase(found);
    resource.OnResourceComplete.Remove(this, &PlayerSensorResource::RemoveResource);
  }
  // This runs even when the resource was not listed. A lone plant that completes in reach empties
  // the list and calls ResourceLost, and its later exit calls it again, so an override must bear
  // repeated calls.
  if (_resourcesNearby.empty()) ResourceLost();
}

}  // namespace ArcadeIdle::Player
