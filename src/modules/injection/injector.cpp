/*
 * Gives each scene a container below the project's and injects whatever enters play from the
 * container of its scene. SceneBuilt adds the container, runs the installers, injects queued
 * objects and then the scene's components, and initializes the services last. ContainerFor covers
 * scenes that have no container yet, and ProjectContainer builds the shared parent on first use.
 * Entries in _scenes stay until Tick finds their scene gone.
 */
#include "modules/injection/injector.h"

#include <exception>
#include <stdexcept>

#include "engine/core/guard.h"
#include "engine/core/log.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_object.h"
#include "modules/injection/register_types.h"
#include "modules/injection/scene_context.h"

namespace Injection {

using Engine::Guarded;

namespace {

// The first context found in root order is used; further ones are ignored.
SceneContext* FindSceneContext(const Engine::Scene& scene) {
  for (Engine::SceneObject* root : scene.RootObjects()) {
    if (auto* context = root->GetComponentInChildren<SceneContext>(true)) return context;
  }
  return nullptr;
}
}  // namespace

Injector::Injector(Engine::Application& app) : _app(&app) {
  RegisterTypes(app.Types());
  app.AddListener(*this);
  app.AtStage(Engine::Stage::ContainerTick, *this, [this] { Tick(); });
  app.AtStage(Engine::Stage::CameraRig, *this, [this] { LateTick(); });
}

Injector::~Injector() {
  // Scene events stop first, so none can ask for a container while these are being destroyed.
  _app->RemoveListener(*this);
  while (!_scenes.empty()) _scenes.pop_back();
  // Must come last: every scene container was made with a pointer to this one as its parent.
  _project.reset();
}

void Injector::SetProjectInstallers(std::vector<Engine::Ref<AssetInstaller>> installers) {
  // Installers run once, while the container is built, so a list set afterwards would have no
  // effect.
  if (_project) throw std::logic_error("The project container is already built; its installers can no longer change");
  _projectInstallers = std::move(installers);
}

Container& Injector::ProjectContainer() {
  if (_project) return *_project;
  Engine::Scene& persistent = _app->PersistentScene();
  // Stored before the installers run, so an installer that calls ProjectContainer gets this
  // container instead of starting a second build.
  _project = std::make_unique<Container>(_app->Types(), nullptr, &persistent);
  for (const auto& installer : _projectInstallers) {
    if (AssetInstaller* alive = installer.Get()) Guarded(*alive, [&] { alive->InstallBindings(*_project); });
  }
  _project->InjectQueued();
  InjectAll(*_project, persistent.RootObjects());
  // Comes after both injections, so that services start with the bindings made and the injected
  // members filled.
  _project->Initialize();
  return *_project;
}

// Asking for the persistent scene builds the project container if it does not exist yet, so this
// lookup can run installers.
Container* Injector::ContainerOf(const Engine::Scene& scene) {
  if (&scene == &_app->PersistentScene()) return &ProjectContainer();
  for (auto& entry : _scenes) {
    if (entry.scene.Get() == &scene) return entry.container.get();
  }
  return nullptr;
}

Container& Injector::ContainerFor(Engine::Scene& scene) {
  if (Container* known = ContainerOf(scene)) return *known;
  Container& made = AddSceneContainer(scene);
  made.InjectQueued();
  made.Initialize();
  return made;
}

Container& Injector::AddSceneContainer(Engine::Scene& scene) {
  // Needed as the parent, and built before the new entry is added.
  Container& project = ProjectContainer();
  // Entered before its installers run, so that objects they make are injected from it.
  _scenes.push_back(
      SceneEntry{Engine::Ref<Engine::Scene>(scene), std::make_unique<Container>(_app->Types(), &project, &scene)});
  // The entry holds the container by pointer, so this reference stays valid when _scenes grows and
  // moves its entries.
  return *_scenes.back().container;
}

void Injector::RunInstallers(Container& container, Engine::Scene& scene) {
  SceneContext* context = FindSceneContext(scene);
  if (context == nullptr) return;
  Engine::Ref<SceneContext> held(context);
  // Copied: an installer may change the lists or destroy the context.
  const auto assetInstallers = context->installers;
  const auto componentInstallers = context->componentInstallers;
  for (const auto& installer : assetInstallers) {
    // An installer destroyed by an earlier one yields null here and is skipped.
    if (AssetInstaller* alive = installer.Get()) Guarded(*alive, [&] { alive->InstallBindings(container); });
  }
  for (const auto& installer : componentInstallers) {
    if (ComponentInstaller* alive = installer.Get()) Guarded(*alive, [&] { alive->InstallBindings(container); });
  }
}

void Injector::SceneBuilt(Engine::Scene& scene) {
  Container& container = AddSceneContainer(scene);
  RunInstallers(container, scene);
  container.InjectQueued();
  InjectAll(container, scene.RootObjects());
  container.Initialize();
}

void Injector::ObjectsAdded(Engine::Scene& scene, const std::vector<Engine::SceneObject*>& roots) {
  InjectAll(ContainerFor(scene), roots);
}

void Injector::ComponentAdded(Engine::Component& component) { ContainerFor(component.GetScene()).Inject(component); }

void Injector::SceneUnloading(Engine::Scene& scene) {
  if (Container* container = ContainerOf(scene)) container->Dispose();
}

// Walks depth first with its own stack, pushing in reverse so that the first is popped first. With
// roots A and B, where A has children C and D, the order is A, C, D, B.
void Injector::InjectAll(Container& container, const std::vector<Engine::SceneObject*>& roots) {
  std::vector<Engine::SceneObject*> stack(roots.rbegin(), roots.rend());
  while (!stack.empty()) {
    Engine::SceneObject* object = stack.back();
    stack.pop_back();
    const auto& components = object->Components();
    // NOLINTNEXTLINE(modernize-loop-convert): by index, as an injected method may add components
    for (std::size_t i = 0; i < components.size(); ++i) {
      // Caught per component, so that one failure does not keep the rest from being injected.
      try {
        container.Inject(*components[i]);
      } catch (const std::exception& error) {
        Engine::Log::Exception("{}", error.what());  // the message names the component
      }
    }
    // Read after this object's components are injected, so children added to it by an injected
    // method are visited too.
    const auto children = object->Children();
    stack.insert(stack.end(), children.rbegin(), children.rend());
  }
}

void Injector::DropGoneScenes() {
  // The Ref turns empty once the scene is destroyed; erasing the entry then destroys its
  // container.
  std::erase_if(_scenes, [](const SceneEntry& entry) { return !entry.scene; });
}

// Gone scenes are dropped before the loop, as erasing during it would shift the entries. The
// project's services tick first, and an entry added during the loop is ticked in the same frame.
void Injector::Tick() {
  DropGoneScenes();
  if (_project) _project->Tick();
  // NOLINTNEXTLINE(modernize-loop-convert): by index, as a service may open a scene, which adds an entry
  for (std::size_t i = 0; i < _scenes.size(); ++i) _scenes[i].container->Tick();
}

void Injector::LateTick() {
  if (_project) _project->LateTick();
  // NOLINTNEXTLINE(modernize-loop-convert): by index, as a service may open a scene, which adds an entry
  for (std::size_t i = 0; i < _scenes.size(); ++i) _scenes[i].container->LateTick();
}

}  // namespace Injection
