#pragma once
/// Scene: a set of root objects loaded together, from a scene file or made in code.
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/scene_object.h"

namespace Engine {

class Application;

class Scene final : public Object {
 public:
  Scene(Application& app, std::string name, int buildIndex);
  ~Scene() override;

  const std::string& Name() const { return _name; }
  /// The position in the build list, or -1 for a scene that is not in it.
  int BuildIndex() const { return _buildIndex; }
  Application& App() const { return *_app; }

  std::vector<SceneObject*> RootObjects() const;
  /// The root object at a path of names ("Player/Body"), or nullptr.
  SceneObject* Find(std::string_view path) const;
  /// A new active object with no components; in play at once when the scene is.
  SceneObject& CreateObject(std::string name, SceneObject* parent = nullptr);

  std::string DebugName() const override { return "scene " + _name; }

 private:
  friend class SceneObject;
  friend class Component;
  friend class Application;
  friend class World;
  friend class SceneManager;

  Application* _app;
  std::string _name;
  int _buildIndex;
  bool _loaded = true;
  bool _inPlay = false;  // callbacks run: false while a load is still building the scene
  std::vector<std::unique_ptr<SceneObject>> _roots;
};

}  // namespace Engine
