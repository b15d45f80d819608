#include "arcade_idle/helper/collectible_spreader.h"

#include <vector>

#include "arcade_idle/move_animations/random_rotation.h"
#include "arcade_idle/trigger/collect_resource_trigger.h"
#include "engine/scene/application.h"
#include "modules/tween/tweens.h"

namespace ArcadeIdle::Helper {

using Engine::Vector3;

void CollectibleSpreader::SpitOutCollectible(int amount, const Vector3& from, Resource::ResourceData& resource) {
  for (int i = 0; i < amount; ++i) Throw(from, resource);
}

Vector3 CollectibleSpreader::GetOutputPoint(const Vector3& source) {
  Engine::Random& random = App().GetRandom();
  const Engine::Vector2 offset = random.InsideUnitCircle() * radius;
  const Vector3 point{source.x + offset.x, source.y, source.z + offset.y};
  return point + Engine::Math::Normalized(point - source) * random.Range(1.0f, 2.0f);
}

void CollectibleSpreader::Throw(const Vector3& from, Resource::ResourceData& resource) {
  const Vector3 point = GetOutputPoint(from);
  Engine::Random& random = App().GetRandom();
  const float sideways = random.Range(-0.5f, 0.5f);
  const float up = random.Range(1.8f, 2.0f);
  const Vector3 middle = (from + point) / 2.0f + Vector3(sideways, up, 0);

  Engine::SceneObject& pickup =
      App().Instantiate(resource.unitCollectibleObject->Root(), from, Engine::Math::Identity(), parent.Get());
  Tweening::MovePath(pickup, std::vector<Vector3>{middle, point}, ThrowDuration, 10);
  MoveAnimations::SetRandomRotation(pickup);
  Tweening::RotateLocal(pickup, Vector3(20, 0, 0), ThrowDuration)
      .OnComplete([pickup = Engine::Ref<Engine::SceneObject>(pickup)] {
        if (!pickup) return;
        if (auto* collectible = pickup->GetComponent<Trigger::CollectResourceTrigger>()) collectible->Activate();
      });
}

}  // namespace ArcadeIdle::Helper
