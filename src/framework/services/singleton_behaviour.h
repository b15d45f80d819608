#pragma once
/// SingletonBehaviour<T>: a component base that keeps one T per type, found or made on first use, for code that
/// runs outside the container. T derives from SingletonBehaviour<T>.
#include <string>
#include <typeindex>
#include <utility>
#include <vector>

#include "engine/scene/application.h"
#include "engine/scene/component.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_manager.h"
#include "engine/scene/scene_object.h"

namespace Vexmoor::Lite::AntiPattern {

/// The held instance of each singleton type, and whether the application has begun to quit. One per Application.
class SingletonInstances final : public Engine::Object {
 public:
  explicit SingletonInstances(Engine::Application& /*app*/) {}

  struct Entry {
    Engine::Ref<Engine::Component> instance;
    bool applicationQuit = false;
  };
  Entry& For(std::type_index type);

 private:
  std::vector<std::pair<std::type_index, Entry>> _entries;
};

template <typename T>
class SingletonBehaviour : public Engine::Component {
 public:
  enum class DestroyStrategy { Component = 0, WholeObject = 1 };

  static void Describe(Engine::Type<T>& /*type*/) {}

  /// The held T; when there is none, a new one on a new object named "<" + T's full name + ">" in the active scene.
  /// Nothing once the application has begun to quit.
  static T* Instance();

 protected:
  /// Holds the first; a later one of the same type destroys itself, or its object, as the strategy says.
  void OnCreate() override;
  void OnDestroy() override;
  void OnQuit() override { Entry(App()).applicationQuit = true; }

  /// A held instance's object survives scene loads.
  virtual bool IsPersistent() const { return true; }
  virtual DestroyStrategy MultipleInstanceDestroyStrategy() const { return DestroyStrategy::Component; }

 private:
  static SingletonInstances::Entry& Entry(Engine::Application& app) {
    return app.Service<SingletonInstances>().For(typeid(T));
  }
  // Only T itself may derive from SingletonBehaviour<T>.
  SingletonBehaviour() = default;
  friend T;

  void Hold(SingletonInstances::Entry& entry);
};

template <typename T>
T* SingletonBehaviour<T>::Instance() {
  Engine::Application& app = Engine::Application::Current();
  SingletonInstances::Entry& entry = Entry(app);
  if (entry.instance.Get() == nullptr && !entry.applicationQuit && !app.QuitRequested()) {
    Engine::Scene* scene = app.Scenes().ActiveScene();
    Engine::SceneObject& object = scene != nullptr
                                      ? scene->CreateObject("<" + Engine::TypeName<T>() + ">")
                                      : app.PersistentScene().CreateObject("<" + Engine::TypeName<T>() + ">");
    T& made = object.AddComponent<T>();
    // Held when it was created, unless its object is not active yet.
    if (entry.instance.Get() == nullptr) made.Hold(entry);
  }
  if (entry.applicationQuit || app.QuitRequested()) return nullptr;
  return static_cast<T*>(entry.instance.Get());
}

template <typename T>
void SingletonBehaviour<T>::OnCreate() {
  SingletonInstances::Entry& entry = Entry(App());
  Engine::Component* held = entry.instance.Get();
  if (held == nullptr) {
    Hold(entry);
  } else if (held != this) {
    if (MultipleInstanceDestroyStrategy() == DestroyStrategy::WholeObject) {
      App().Destroy(GetSceneObject());
    } else {
      App().Destroy(*this);
    }
  }
}

template <typename T>
void SingletonBehaviour<T>::OnDestroy() {
  SingletonInstances::Entry& entry = Entry(App());
  if (entry.instance.Get() == this) entry.instance = nullptr;
}

template <typename T>
void SingletonBehaviour<T>::Hold(SingletonInstances::Entry& entry) {
  entry.instance = Engine::Ref<Engine::Component>(*this);
  if (IsPersistent()) App().KeepAcrossLoads(GetSceneObject());
}

}  // namespace Vexmoor::Lite::AntiPattern
