#include "shell/ragdoll/player_ragdoll.h"

#include "engine/scene/scene_object.h"

namespace Ostwick {

namespace {

/// The T of object and of every object below it that is active itself, below active parents. Read from the objects'
/// own flags, so that it gives the same answer before the object is in play as after.
template <typename T>
void CollectActive(const Engine::SceneObject& object, std::vector<Engine::Ref<T>>& found) {
  if (!object.ActiveSelf()) return;
  for (T* component : object.GetComponents<T>()) found.emplace_back(component);
  for (const Engine::SceneObject* child : object.Children()) CollectActive(*child, found);
}

template <typename T>
std::vector<Engine::Ref<T>> ActiveBelow(const Engine::SceneObject& object) {
  std::vector<Engine::Ref<T>> found;
  CollectActive(object, found);
  return found;
}

/// The T of object and of each of its ancestors, nearest first.
template <typename T>
std::vector<Engine::Ref<T>> OnSelfAndAncestors(const Engine::SceneObject& object) {
  std::vector<Engine::Ref<T>> found;
  for (const Engine::SceneObject* at = &object; at != nullptr; at = at->Parent()) {
    for (T* component : at->GetComponents<T>()) found.emplace_back(component);
  }
  return found;
}

}  // namespace

void PlayerRagdoll::Describe(Engine::Type<PlayerRagdoll>& type) {
  type.Field("animator", &PlayerRagdoll::animator)
      .Field("colliders", &PlayerRagdoll::colliders)
      .Field("rigidbodies", &PlayerRagdoll::rigidbodies)
      .Action("SetDead", &PlayerRagdoll::SetDead)
      .Action("GetReferences", &PlayerRagdoll::GetReferences);
}

void PlayerRagdoll::OnLoaded() {
  if (!animator) animator = Engine::Ref<Engine::Animator>(GetComponent<Engine::Animator>());
  if (colliders.empty()) colliders = ActiveBelow<Engine::Collider>(GetSceneObject());
  if (rigidbodies.empty()) rigidbodies = ActiveBelow<Engine::Rigidbody>(GetSceneObject());
}

void PlayerRagdoll::GetReferences() {
  animator = Engine::Ref<Engine::Animator>(GetComponent<Engine::Animator>());
  colliders = ActiveBelow<Engine::Collider>(GetSceneObject());
  rigidbodies = ActiveBelow<Engine::Rigidbody>(GetSceneObject());
}

void PlayerRagdoll::OnStart() {
  _parentColliders = OnSelfAndAncestors<Engine::Collider>(GetSceneObject());
  _parentRbs = OnSelfAndAncestors<Engine::Rigidbody>(GetSceneObject());
}

void PlayerRagdoll::SetDead() {
  // The own object may be in both kinds of list: handled last, its own collider ends disabled and its body frozen.
  for (const auto& collider : colliders) collider->isTrigger = false;
  for (const auto& body : rigidbodies) body->isKinematic = false;
  for (const auto& collider : _parentColliders) collider->SetEnabled(false);
  for (const auto& body : _parentRbs) body->isKinematic = true;
  animator->SetEnabled(false);
}

}  // namespace Ostwick
