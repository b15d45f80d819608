#pragma once
/// ItemHolderBase: a held item that moves between parents and goes back to its resting parent and pose.
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/scene/component.h"
#include "engine/scene/scene_object.h"

namespace ArcadeIdle::Player {

class ItemHolderBase : public Engine::Component {
 public:
  static void Describe(Engine::Type<ItemHolderBase>& type);

  /// Back at its resting parent the item stands at the world origin, unrotated, in place of its resting pose.
  bool useResetTransform = false;

  /// Makes the item a child of parent (the scene's root for none), keeping its world pose.
  virtual void SetParent(Engine::SceneObject* parent);
  /// Back under the parent it had when created, in its resting local pose (see useResetTransform).
  void SetDefaultParent();

 protected:
  void OnCreate() override;

 private:
  /// Empty for the scene's root.
  Engine::Ref<Engine::SceneObject> _defaultParent;
  Engine::Vector3 _position{0, 0, 0};
  Engine::Quaternion _rotation{1, 0, 0, 0};
  Engine::Vector3 _localScale{1, 1, 1};
};

}  // namespace ArcadeIdle::Player
