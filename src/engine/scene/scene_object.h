#pragma once
/// SceneObject: a named node of a scene with a transform, children and components.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/transform.h"

namespace Engine {

class SceneObject final : public Object {
 public:
  /// Objects are made by a scene (Scene::CreateObject) or by copying; this is for the engine.
  SceneObject(Scene& scene, std::string name);
  ~SceneObject() override;

  const std::string& Name() const { return _name; }
  void SetName(std::string name) { _name = std::move(name); }
  const std::string& Tag() const { return _tag; }
  void SetTag(std::string tag) { _tag = std::move(tag); }
  bool CompareTag(std::string_view tag) const { return _tag == tag; }
  /// 0 to 31; named layers are in the application's Layers.
  int Layer() const { return _layer; }
  void SetLayer(int layer);

  bool ActiveSelf() const { return _activeSelf; }
  bool ActiveInHierarchy() const { return _activeInHierarchy; }
  /// Enables or disables every component below, calling OnCreate on first activation.
  void SetActive(bool active);

  Transform& GetTransform() { return _transform; }
  const Transform& GetTransform() const { return _transform; }
  Scene& GetScene() const { return *_scene; }

  SceneObject* Parent() const { return _parent; }
  /// Moves this object under parent (nullptr: to the root of its scene), keeping its world placement
  /// unless keepWorld is false.
  void SetParent(SceneObject* parent, bool keepWorld = true);
  std::size_t ChildCount() const { return _children.size(); }
  SceneObject& Child(std::size_t index) const { return *_children.at(index); }
  /// Children in order; the list changes when children are added, moved or destroyed.
  std::vector<SceneObject*> Children() const;
  /// The descendant at a path of names separated by '/', or nullptr.
  SceneObject* Find(std::string_view path) const;
  /// Index among its siblings.
  std::size_t SiblingIndex() const;
  /// Moves the object to that place among its siblings (the scene's roots at the top), the others keeping their
  /// order; an index past the end means the last place. Drawing and layout follow sibling order.
  void SetSiblingIndex(std::size_t index);
  /// "Parent/Child/Name" from the scene's root.
  std::string Path() const;
  std::string DebugName() const override;
  /// Destroy has been called: the object goes at the end of the frame.
  bool IsDestroying() const { return _destroying; }
  /// Kept out of listings of the scene's objects meant for people; it runs and draws as any other.
  bool HiddenInHierarchy() const { return _hiddenInHierarchy; }
  void SetHiddenInHierarchy(bool hidden) { _hiddenInHierarchy = hidden; }

  // Components, in the order they were added.
  const std::vector<std::unique_ptr<Component>>& Components() const { return _components; }
  template <typename T>
  T* GetComponent() const;
  template <typename T>
  std::vector<T*> GetComponents() const;
  /// Self first, then children depth-first; inactive objects only when asked.
  template <typename T>
  T* GetComponentInChildren(bool includeInactive = false) const;
  template <typename T>
  std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
  /// Self first, then each parent up to the root.
  template <typename T>
  T* GetComponentInParent(bool includeInactive = false) const;

  /// Adds a component of a registered type at run time: fields at their defaults, OnLoaded, injection,
  /// then OnCreate and OnEnable if the object is active.
  template <typename T>
  T& AddComponent();
  Component& AddComponent(const TypeInfo& type);

 private:
  friend class Scene;
  friend class Application;
  friend class World;
  friend class Component;

  template <typename T, typename F>
  void Walk(bool includeInactive, F&& visit) const;

  Scene* _scene;
  std::string _name;
  std::string _tag = "Untagged";
  int _layer = 0;
  bool _activeSelf = true;
  bool _activeInHierarchy = false;  // true once the object is in play and it and its parents are active
  bool _destroying = false;
  bool _hiddenInHierarchy = false;
  SceneObject* _parent = nullptr;
  Transform _transform;
  std::vector<std::unique_ptr<SceneObject>> _children;
  std::vector<std::unique_ptr<Component>> _components;
};

template <typename T>
T* SceneObject::GetComponent() const {
  for (const auto& component : _components) {
    if (component->_destroyed) continue;
    if (auto* match = dynamic_cast<T*>(component.get())) return match;
  }
  return nullptr;
}

template <typename T>
std::vector<T*> SceneObject::GetComponents() const {
  std::vector<T*> found;
  for (const auto& component : _components) {
    if (component->_destroyed) continue;
    if (auto* match = dynamic_cast<T*>(component.get())) found.push_back(match);
  }
  return found;
}

template <typename T, typename F>
void SceneObject::Walk(bool includeInactive, F&& visit) const {
  if (!includeInactive && !_activeInHierarchy) return;
  for (const auto& component : _components) {
    if (component->_destroyed) continue;
    if (auto* match = dynamic_cast<T*>(component.get())) {
      if (!visit(match)) return;
    }
  }
  for (const auto& child : _children) child->Walk<T>(includeInactive, visit);
}

template <typename T>
T* SceneObject::GetComponentInChildren(bool includeInactive) const {
  T* found = nullptr;
  Walk<T>(includeInactive, [&](T* match) {
    if (found == nullptr) found = match;
    return false;
  });
  return found;
}

template <typename T>
std::vector<T*> SceneObject::GetComponentsInChildren(bool includeInactive) const {
  std::vector<T*> found;
  Walk<T>(includeInactive, [&](T* match) {
    found.push_back(match);
    return true;
  });
  return found;
}

template <typename T>
T* SceneObject::GetComponentInParent(bool includeInactive) const {
  for (const SceneObject* object = this; object != nullptr; object = object->_parent) {
    if (!includeInactive && !object->_activeInHierarchy) continue;
    if (T* match = object->GetComponent<T>()) return match;
  }
  return nullptr;
}

template <typename T>
T* Component::GetComponent() const {
  return _owner->GetComponent<T>();
}

}  // namespace Engine
