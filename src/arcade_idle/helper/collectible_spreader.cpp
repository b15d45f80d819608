/*
 * Scatters pickups one by one, each with its own landing point, and leaves the flight itself to
 * ThrowPickup.
 */
#include "arcade_idle/helper/collectible_spreader.h"

#include "arcade_idle/helper/pickup_throw.h"
#include "engine/scene/application.h"

namespace ArcadeIdle::Helper {

using Engine::Vector3;

void CollectibleSpreader::SpitOutCollectible(int amount, const Vector3& from, Resource::ResourceData& resource) {
  for (int i = 0; i < amount; ++i) Throw(from, resource);
}

Vector3 CollectibleSpreader::GetOutputPoint(const Vector3& source) {
  return PickupLandingPoint(App().GetRandom(), source, radius);
}

void CollectibleSpreader::Throw(const Vector3& from, Resource::ResourceData& resource) {
  // GetOutputPoint is virtual, so a subclass can move the landing points without touching the
  // throw.
  ThrowPickup(App(), resource, from, GetOutputPoint(from), parent.Get());
}

}  // namespace ArcadeIdle::Helper
