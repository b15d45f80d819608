/*
 * Records the item's parent and local pose once, at creation, and puts them back on request. Moves
 * in between go through SetParent and leave the record as it was.
 */
#include "arcade_idle/ui/item_holder_base.h"

#include "engine/scene/transform.h"

namespace ArcadeIdle::Player {

void ItemHolderBase::Describe(Engine::Type<ItemHolderBase>& type) {
  type.Field("useResetTransform", &ItemHolderBase::useResetTransform);
}

void ItemHolderBase::OnCreate() {
  _defaultParent = GetSceneObject().Parent();
  const Engine::Transform& transform = GetTransform();
  _position = transform.LocalPosition();
  _rotation = transform.LocalRotation();
  _localScale = transform.LocalScale();
}

void ItemHolderBase::SetParent(Engine::SceneObject* parent) { GetSceneObject().SetParent(parent, true); }

void ItemHolderBase::SetDefaultParent() {
  // The parent comes before the pose: SetParent keeps the world pose and so changes the local
  // values, which are written afterwards.
  SetParent(_defaultParent.Get());
  Engine::Transform& transform = GetTransform();
  // This branch leaves the scale as the change of parent made it.
  if (useResetTransform) {
    transform.SetPosition({0, 0, 0});
    transform.SetRotation({1, 0, 0, 0});
    return;
  }
  transform.SetLocalPosition(_position);
  transform.SetLocalRotation(_rotation);
  transform.SetLocalScale(_localScale);
}

}  // namespace ArcadeIdle::Player
