// Copying live objects and templates: every object and component is made first, then fields are copied and
// references into the copied hierarchy are pointed at the copies.
#include <algorithm>
#include <ranges>
#include <vector>

#include "engine/core/guard.h"
#include "engine/core/log.h"
#include "engine/scene/application.h"
#include "engine/scene/scene_manager.h"
#include "engine/scene/world.h"

namespace Engine {

namespace {

class CopyMap final : public RefRemap {
 public:
  Object* Find(const Object* source) const override {
    auto found = std::lower_bound(_pairs.begin(), _pairs.end(), source,
                                  [](const auto& pair, const Object* key) { return pair.first < key; });
    return found != _pairs.end() && found->first == source ? found->second : nullptr;
  }
  void Add(const Object* source, Object* copy) { _pairs.emplace_back(source, copy); }
  /// Sorted by address for lookup only; nothing is ever visited in this order.
  void Seal() { std::sort(_pairs.begin(), _pairs.end()); }

 private:
  std::vector<std::pair<const Object*, Object*>> _pairs;
};

struct ComponentPair {
  const Component* source;
  Component* copy;
};

}  // namespace

Scene& Application::SceneFor(SceneObject* parent) {
  if (parent != nullptr) return parent->GetScene();
  Scene* active = _scenes->ActiveScene();
  return active != nullptr ? *active : PersistentScene();
}

SceneObject& Application::Copy(const SceneObject& original, Scene& into, SceneObject* parent) {
  Scene* scene = &into;
  CopyMap map;
  std::vector<ComponentPair> components;
  struct Frame {
    const SceneObject* source;
    SceneObject* parent;
  };
  SceneObject* root = nullptr;
  std::vector<Frame> stack{{&original, parent}};
  // Made out of play: no callback runs until the copy is whole.
  const bool wasInPlay = scene->_inPlay;
  scene->_inPlay = false;
  try {
    while (!stack.empty()) {
      Frame frame = stack.back();
      stack.pop_back();
      const SceneObject& source = *frame.source;
      SceneObject& copy = scene->CreateObject(source.Name(), frame.parent);
      if (root == nullptr) root = &copy;
      copy._tag = source._tag;
      copy._layer = source._layer;
      copy._activeSelf = source._activeSelf;
      copy.GetTransform().SetLocalPosition(source.GetTransform().LocalPosition());
      copy.GetTransform().SetLocalRotation(source.GetTransform().LocalRotation());
      copy.GetTransform().SetLocalScale(source.GetTransform().LocalScale());
      map.Add(&source, &copy);
      for (const auto& component : source._components) {
        if (component->_destroyed) continue;
        Component& made = copy.AddComponent(component->GetType());
        made._enabled = component->_enabled;
        map.Add(component.get(), &made);
        components.push_back({component.get(), &made});
      }
      // Children keep their order: push them last first.
      for (const auto& child : std::views::reverse(source._children)) {
        if (!child->_destroying) stack.push_back({child.get(), &copy});
      }
    }
    map.Seal();
    for (const auto& pair : components) {
      const TypeInfo& type = pair.copy->GetType();
      // Field functions take the most derived object, wherever Component lies among its bases.
      void* instance = dynamic_cast<void*>(pair.copy);
      type.CopyFields(instance, dynamic_cast<const void*>(pair.source));
      for (const auto& field : type.Fields()) {
        if (field.remap) field.remap(instance, map);
      }
    }
  } catch (...) {
    scene->_inPlay = wasInPlay;
    if (root != nullptr) _world->DestroyNow(*root);
    throw;
  }
  scene->_inPlay = wasInPlay;
  return *root;
}

void Application::EnterPlay(Scene& scene, SceneObject& root) {
  if (!scene._inPlay) return;
  Ref<SceneObject> held(&root);
  for (SceneListener* listener : _listeners) {
    if (!held) return;
    Guarded(root, [&] { listener->ObjectsAdded(scene, {&root}); });
  }
  if (held) _world->EnterPlay({&root});
}

SceneObject& Application::Instantiate(const SceneObject& original, SceneObject* parent) {
  Scene& scene = SceneFor(parent);
  SceneObject& copy = Copy(original, scene, parent);
  EnterPlay(scene, copy);
  return copy;
}

SceneObject& Application::Instantiate(const SceneObject& original, const Vector3& position, const Quaternion& rotation,
                                      SceneObject* parent) {
  Scene& scene = SceneFor(parent);
  SceneObject& copy = Copy(original, scene, parent);
  // Placed before it enters play, so that its first callbacks see it where it belongs.
  copy.GetTransform().SetPosition(position);
  copy.GetTransform().SetRotation(rotation);
  EnterPlay(scene, copy);
  return copy;
}

}  // namespace Engine
