/*
 * Turns a finished drop into thrown pickups: DropEnd calls SpitOutCollectible, which gets the
 * count, the source and the landing points from virtual methods that derived kinds can override.
 * What comes out is the accepted resource, whatever was dropped; the drop methods do not check the
 * kind, which is the question CanReceiveFood answers.
 */
#include "arcade_idle/colony/resource_converter.h"

#include "arcade_idle/helper/pickup_throw.h"
#include "arcade_idle/resource/resource_data.h"
#include "arcade_idle/resource/resource_growable.h"
#include "engine/scene/application.h"
#include "engine/scene/scene_object.h"

namespace ArcadeIdle::Colony {

using Engine::Vector3;

void ResourceConverter::Describe(Engine::Type<ResourceConverter>& type) {
  type.Base<Land::LandItem>()
      .Field("acceptableResource", &ResourceConverter::acceptableResource)
      .Field("spreadFactor", &ResourceConverter::spreadFactor);
}

bool ResourceConverter::CanReceiveFood(const Resource::ResourceData& resourceData) const {
  // Ids are compared rather than addresses, so a different data asset with the same id is accepted
  // too.
  return resourceData.resourceId == acceptableResource->resourceId;
}

void ResourceConverter::DropStart(Resource::ResourceGrowable& /*resource*/) {}

// The pickups leave at the end of the drop, not at its start, and the returned count is not used
// here.
void ResourceConverter::DropEnd(Resource::ResourceGrowable& /*resource*/) { SpitOutCollectible(); }

Engine::Transform& ResourceConverter::GetInputTransform() const { return GetTransform(); }

Vector3 ResourceConverter::GetSourcePosition() const { return GetTransform().Position(); }

int ResourceConverter::SpitOutCollectible() {
  const int count = GetCovertMultiplier();
  if (count <= 0) return 0;
  Resource::ResourceData& resource = *acceptableResource;
  const Vector3 from = GetSourcePosition();
  // The source is read once for the whole batch, while the landing point is drawn anew for each
  // throw: a count of 3 sends three pickups from one place to three separately drawn points.
  for (int i = 0; i < count; ++i) Throw(from, resource);
  return count;
}

Vector3 ResourceConverter::GetOutputPoint(const Vector3& source) {
  return Helper::PickupLandingPoint(App().GetRandom(), source, spreadFactor);
}

void ResourceConverter::Throw(const Vector3& from, Resource::ResourceData& resource) {
  Helper::ThrowPickup(App(), resource, from, GetOutputPoint(from));
}

}  // namespace ArcadeIdle::Colony
