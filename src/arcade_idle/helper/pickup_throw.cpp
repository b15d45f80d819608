/*
 * Picks where a pickup lands and flies it there. ThrowPickup creates the object at the start
 * point, runs a path tween and a rotation tween side by side, and activates the collect trigger
 * when the rotation ends.
 */
#include "arcade_idle/helper/pickup_throw.h"

#include <vector>

#include "arcade_idle/move_animations/random_rotation.h"
#include "arcade_idle/trigger/collect_resource_trigger.h"
#include "engine/scene/application.h"
#include "modules/tween/tweens.h"

namespace ArcadeIdle::Helper {

using Engine::Vector3;

Vector3 PickupLandingPoint(Engine::Random& random, const Vector3& source, float reach) {
  const Engine::Vector2 offset = random.InsideUnitCircle() * reach;
  const Vector3 point{source.x + offset.x, source.y, source.z + offset.y};
  // With reach 1 and a circle point of (0.6, 0), a push of 1.5 lands the pickup 2.1 units from
  // source along x.
  return point + Engine::Math::Normalized(point - source) * random.Range(1.0f, 2.0f);
}

void ThrowPickup(Engine::Application& app, Resource::ResourceData& resource, const Vector3& from, const Vector3& point,
                 Engine::SceneObject* parent) {
  Engine::Random& random = app.GetRandom();
  // Each draw has its own statement, which fixes their order; as arguments of one call their order
  // would be unspecified.
  const float sideways = random.Range(-0.5f, 0.5f);
  const float up = random.Range(1.8f, 2.0f);
  const Vector3 middle = (from + point) / 2.0f + Vector3(sideways, up, 0);

  Engine::SceneObject& pickup =
      app.Instantiate(resource.unitCollectibleObject->Root(), from, Engine::Math::Identity(), parent);
  Tweening::MovePath(pickup, std::vector<Vector3>{middle, point}, PickupThrowDuration, 10);
  MoveAnimations::SetRandomRotation(pickup);
  // Lasts as long as the path, so its completion also marks the landing. The callback holds a Ref
  // because the pickup may be destroyed in flight.
  Tweening::RotateLocal(pickup, Vector3(20, 0, 0), PickupThrowDuration)
      .OnComplete([pickup = Engine::Ref<Engine::SceneObject>(pickup)] {
        if (!pickup) return;
        if (auto* collectible = pickup->GetComponent<Trigger::CollectResourceTrigger>()) collectible->Activate();
      });
}

}  // namespace ArcadeIdle::Helper
