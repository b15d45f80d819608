#pragma once
/// SceneObjectExtensions: small helpers on the scene objects, components, transforms and materials they act on:
/// what counts as alive, how objects are hidden, which copies of materials are made, and clearing lists of objects.
#include <functional>
#include <type_traits>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/graphics/material.h"
#include "engine/graphics/mesh_renderer.h"
#include "engine/graphics/texture.h"
#include "engine/scene/application.h"
#include "engine/scene/scene_object.h"

namespace Vexmoor::Utils::SceneObjectExtensions {

/// Where Hide puts an object, in world units.
inline constexpr Engine::Vector3 hidePosition{500, 500, 500};

/// The object while it lives; nullptr once it is destroyed, or when it was never set.
template <typename T>
T* NullIfDestroyed(const Engine::Ref<T>& object) {
  return object.Get();
}

/// The object's live T, or a new one added to it.
template <typename T>
T& GetOrAddComponent(Engine::SceneObject& object) {
  if (T* existing = object.GetComponent<T>()) return *existing;
  return object.AddComponent<T>();
}

/// Destroys the object of every direct child at the end of the frame.
void ClearChildren(Engine::Transform& transform);

/// Destroys the object of each component at the end of the frame, then empties the list. Entries already gone
/// are passed over.
template <typename T>
void ClearSceneObjects(std::vector<Engine::Ref<T>>& components) {
  for (const Engine::Ref<T>& component : components) {
    if (T* alive = component.Get()) alive->App().Destroy(alive->GetSceneObject());
  }
  components.clear();
}

/// Destroys each object itself (a component alone, or an object with all below it) at the end of the frame, then
/// empties the list and returns it.
template <typename T>
std::vector<Engine::Ref<T>>& ClearEngineObjectList(std::vector<Engine::Ref<T>>& objects) {
  static_assert(std::is_base_of_v<Engine::Component, T> || std::is_base_of_v<Engine::SceneObject, T>,
                "only components and scene objects live in scenes");
  for (const Engine::Ref<T>& object : objects) {
    if (T* alive = object.Get()) {
      if constexpr (std::is_base_of_v<Engine::Component, T>) {
        alive->App().Destroy(static_cast<Engine::Component&>(*alive));
      } else {
        alive->GetScene().App().Destroy(static_cast<Engine::SceneObject&>(*alive));
      }
    }
  }
  objects.clear();
  return objects;
}

/// Sets the object's layer (0 to 31) and, when recursive, that of every object below it, depth first.
Engine::SceneObject& SetLayer(Engine::SceneObject& object, int layer, bool recursive);

Engine::SceneObject& HideInHierarchy(Engine::SceneObject& object);
/// Clears every hide flag; place and parent stay.
Engine::SceneObject& Unhide(Engine::SceneObject& object);
/// Hidden in the hierarchy, at the root of its scene and at hidePosition in the world.
Engine::SceneObject& Hide(Engine::SceneObject& object);
/// Hidden in the hierarchy and put under the inactive stash object, keeping its world placement: it neither runs
/// nor shows and stays ready to be copied. The stash is made in the active scene when missing, and again after
/// its scene has gone.
Engine::SceneObject& HideVisualInstantiateReady(Engine::SceneObject& object);

/// Sets the material's main colour.
Engine::Material& ChangeColor(Engine::Material& material, const Engine::Color& color);
/// Sets the main colour to op of the current one.
Engine::Material& ChangeColor(Engine::Material& material, const std::function<Engine::Color(Engine::Color)>& op);
/// Sets the material's main texture.
Engine::Material& ChangeTexture(Engine::Material& material, Engine::Ref<Engine::Texture> texture);
/// Gives the renderer new copies of each of its shared materials, slot by slot, each in color; the shared ones are
/// left as they are, and each call makes copies anew, which the renderer owns.
void Recolor(Engine::MeshRenderer& renderer, const Engine::Color& color);

}  // namespace Vexmoor::Utils::SceneObjectExtensions
