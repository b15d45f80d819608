#pragma once
/// ActiveBelow: the components of a kind on an object and below it whose objects are active up to it, in hierarchy
/// order; unlike activity in play, this also holds while a scene is still being loaded.
#include <vector>

#include "engine/scene/scene_object.h"

namespace Ostwick::PathCreator {

template <typename T>
std::vector<T*> ActiveBelow(const Engine::SceneObject& root) {
  std::vector<T*> found;
  for (T* component : root.GetComponentsInChildren<T>(true)) {
    bool active = true;
    for (const Engine::SceneObject* object = &component->GetSceneObject(); active && object != nullptr;
         object = object->Parent()) {
      active = object->ActiveSelf();
      if (object == &root) break;
    }
    if (active) found.push_back(component);
  }
  return found;
}

}  // namespace Ostwick::PathCreator
