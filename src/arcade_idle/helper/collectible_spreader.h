#pragma once
/// CollectibleSpreader: throws pickups of a resource from a point onto the ground around it, each along an arc, so
/// that they can be collected once they have landed.
#include "arcade_idle/resource/resource_data.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/scene/component.h"
#include "engine/scene/scene_object.h"

namespace ArcadeIdle::Helper {

class CollectibleSpreader : public Engine::Component {
 public:
  static void Describe(Engine::Type<CollectibleSpreader>& type) {
    type.Field("parent", &CollectibleSpreader::parent).Field("radius", &CollectibleSpreader::radius);
  }

  /// Where the pickups are created; empty: at the root of the scene.
  Engine::Ref<Engine::SceneObject> parent;
  /// Reach of the random part of each landing point; each lands 1 to 2 units beyond it.
  float radius = 1;

  /// Throws amount pickups (resource's unitCollectibleObject) from from, each for one second; nothing when amount
  /// is at most 0.
  void SpitOutCollectible(int amount, const Engine::Vector3& from, Resource::ResourceData& resource);

 protected:
  /// A landing point in the horizontal plane of source, in a random direction.
  virtual Engine::Vector3 GetOutputPoint(const Engine::Vector3& source);

 private:
  void Throw(const Engine::Vector3& from, Resource::ResourceData& resource);
};

}  // namespace ArcadeIdle::Helper
