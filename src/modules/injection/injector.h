#pragma once
/// Injector: the process-wide service that builds the project's container and one container for each scene,
/// fills the injected members of everything entering play, and drives the containers' lifecycle each frame.
/// Made with app.Service<Injector>(); the project container is built on first need, before any scene's.
#include <memory>
#include <vector>

#include "engine/core/ref.h"
#include "engine/scene/application.h"
#include "modules/injection/container.h"
#include "modules/injection/installer.h"

namespace Injection {

class Injector final : public Engine::Object, public Engine::SceneListener {
 public:
  explicit Injector(Engine::Application& app);
  /// Destroys the scene containers left, newest first, then the project's, each disposed first.
  ~Injector() override;

  /// The project-wide installers, run in this order when the project container is built. Throws
  /// std::logic_error once it is built.
  void SetProjectInstallers(std::vector<Engine::Ref<AssetInstaller>> installers);
  /// Its hierarchy is the scene that survives loads.
  Container& ProjectContainer();
  /// The container that injects objects of scene: the project's for the scene that survives loads; nullptr for
  /// a scene that has none yet. An unloading scene keeps its disposed container until it is gone.
  Container* ContainerOf(const Engine::Scene& scene);

  void SceneBuilt(Engine::Scene& scene) override;
  void ObjectsAdded(Engine::Scene& scene, const std::vector<Engine::SceneObject*>& roots) override;
  /// Throws what the injection throws; the engine logs it.
  void ComponentAdded(Engine::Component& component) override;
  void SceneUnloading(Engine::Scene& scene) override;

 private:
  /// A scene's container is disposed when the scene begins to unload, and destroyed only once the scene is gone:
  /// its components may still use what it bound while they are disabled and destroyed.
  struct SceneEntry {
    Engine::Ref<Engine::Scene> scene;
    std::unique_ptr<Container> container;
  };

  /// The container for scene, made with no installers if the scene has none: a scene made in code.
  Container& ContainerFor(Engine::Scene& scene);
  Container& AddSceneContainer(Engine::Scene& scene);
  /// Injects every component below roots, inactive objects included; each failure is logged and the rest go on.
  void InjectAll(Container& container, const std::vector<Engine::SceneObject*>& roots);
  void RunInstallers(Container& container, Engine::Scene& scene);
  void DropGoneScenes();
  void Tick();
  void LateTick();

  Engine::Application* _app;
  std::vector<Engine::Ref<AssetInstaller>> _projectInstallers;
  std::unique_ptr<Container> _project;
  std::vector<SceneEntry> _scenes;  // in the order the scenes were opened
};

}  // namespace Injection
