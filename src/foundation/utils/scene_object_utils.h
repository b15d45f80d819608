#pragma once
/// SceneObjectUtils: new scene objects made to carry one component.
#include <optional>
#include <string>

#include "engine/scene/application.h"
#include "engine/scene/scene_manager.h"
#include "engine/scene/scene_object.h"

namespace Vexmoor::Utils::SceneObjectUtils {

/// The name that T is registered under, else its C++ name without namespaces.
template <typename T>
std::string ComponentTypeName(Engine::Application& app) {
  if (const Engine::TypeInfo* type = app.Types().Find<T>()) return type->Name();
  std::string name = Engine::TypeName<T>();
  const std::size_t colons = name.rfind("::");
  return colons == std::string::npos ? name : name.substr(colons + 2);
}

/// A new object named name (T's name when absent) carrying a new T: under parent when one is given, keeping its
/// local placement, else at the root of the active scene. Throws std::logic_error when there is no scene to put it in.
template <typename T>
T& CreateComponentObject(Engine::Transform* parent = nullptr, std::optional<std::string> name = std::nullopt) {
  Engine::Application& app =
      parent != nullptr ? parent->GetSceneObject().GetScene().App() : Engine::Application::Current();
  Engine::Scene* scene = parent != nullptr ? &parent->GetSceneObject().GetScene() : app.Scenes().ActiveScene();
  if (scene == nullptr) throw std::logic_error("There is no scene to make " + ComponentTypeName<T>(app) + " in");
  Engine::SceneObject& object = scene->CreateObject(name ? *name : ComponentTypeName<T>(app),
                                                    parent != nullptr ? &parent->GetSceneObject() : nullptr);
  return object.AddComponent<T>();
}

/// A new object of that name, hidden in the hierarchy of the active scene, carrying a new T.
template <typename T>
T& CreateInvisibleComponentInstance(std::string name) {
  Engine::Application& app = Engine::Application::Current();
  Engine::Scene* scene = app.Scenes().ActiveScene();
  if (scene == nullptr) throw std::logic_error("There is no scene to make " + name + " in");
  Engine::SceneObject& object = scene->CreateObject(std::move(name));
  object.SetHiddenInHierarchy(true);
  return object.AddComponent<T>();
}

}  // namespace Vexmoor::Utils::SceneObjectUtils
