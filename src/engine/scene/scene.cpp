/*
 * Holds the root objects of a scene, finds objects by path and creates new ones. Scenes own their
 * roots and objects own their children, so the raw pointers and references handed out here do not
 * keep an object alive.
 */
#include "engine/scene/scene.h"

#include "engine/scene/application.h"
#include "engine/scene/world.h"

namespace Engine {

Scene::Scene(Application& app, std::string name, int buildIndex)
    : _app(&app), _name(std::move(name)), _buildIndex(buildIndex) {}

Scene::~Scene() = default;

std::vector<SceneObject*> Scene::RootObjects() const {
  std::vector<SceneObject*> roots;
  roots.reserve(_roots.size());
  for (const auto& root : _roots) roots.push_back(root.get());
  return roots;
}

SceneObject* Scene::Find(std::string_view path) const {
  const auto slash = path.find('/');
  const std::string_view first = path.substr(0, slash);
  // "Player/Body" looks for a root "Player" and asks it for "Body". The first root of that name
  // decides: a later namesake is not tried, even when the rest of the path is not found.
  for (const auto& root : _roots) {
    if (root->Name() == first) {
      return slash == std::string_view::npos ? root.get() : root->Find(path.substr(slash + 1));
    }
  }
  return nullptr;
}

SceneObject& Scene::CreateObject(std::string name, SceneObject* parent) {
  // A parent's scene wins over the one this is called on, so parent and child share a scene.
  auto made = std::make_unique<SceneObject>(parent != nullptr ? parent->GetScene() : *this, std::move(name));
  SceneObject& object = *made;
  if (parent != nullptr) {
    object._parent = parent;
    parent->_children.push_back(std::move(made));
  } else {
    _roots.push_back(std::move(made));
  }
  if (object._scene->_inPlay) {
    object._activeInHierarchy = object._activeSelf && (parent == nullptr || parent->ActiveInHierarchy());
  }
  return object;
}

}  // namespace Engine
