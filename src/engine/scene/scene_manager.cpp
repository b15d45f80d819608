/*
 * Opens, switches and closes scenes. Load and unload requests are only queued; SwitchScenes
 * carries them out later, unloads first, so a scene is not torn down in the middle of the call
 * that asked for it. An async load must also have been marked by AdvanceLoads and be allowed to
 * activate. Closing has two steps: Unload empties a scene and clears its loaded flag, and the
 * callers then erase it from the list of open scenes. The persistent scene is kept outside that
 * list.
 */
#include "engine/scene/scene_manager.h"

#include <algorithm>

#include "engine/core/guard.h"
#include "engine/core/log.h"
#include "engine/scene/application.h"
#include "engine/scene/assets.h"
#include "engine/scene/world.h"

namespace Engine {

struct SceneManager::Pending {
  std::string name;
  LoadSceneMode mode;
  std::shared_ptr<AsyncOperation> operation;
  bool async;
  bool read = false;
};

SceneManager::SceneManager(Application& app) : _app(&app) {}

// Defined where Pending is complete, since destroying the queued unique_ptrs needs its full
// definition.
SceneManager::~SceneManager() = default;

int SceneManager::BuildIndexOf(std::string_view name) const {
  auto found = std::find(_buildList.begin(), _buildList.end(), name);
  return found == _buildList.end() ? -1 : static_cast<int>(found - _buildList.begin());
}

// A name in the build list counts without a look at the disk. Other names must match a file below
// "scenes"; a leading slash is refused because joining an absolute path would replace the folder
// instead of extending it.
bool SceneManager::Exists(std::string_view name) const {
  if (BuildIndexOf(name) >= 0) return true;
  if (name.empty() || name.find("..") != std::string_view::npos || name.front() == '/') return false;
  const auto& folder = _app->GetAssets().Folder();
  if (folder.empty()) return false;
  std::error_code error;
  // The overload taking an error code returns false on a file system error instead of throwing.
  return std::filesystem::is_regular_file(folder / "scenes" / (std::string(name) + ".json"), error);
}

std::optional<std::string> SceneManager::Resolve(std::string_view name) const {
  if (Exists(name)) return std::string(name);
  return std::nullopt;
}

// The operation is shared: the caller watches the same object that Activate later marks as done.
std::shared_ptr<AsyncOperation> SceneManager::Queue(std::string name, LoadSceneMode mode, bool async) {
  auto operation = std::make_shared<AsyncOperation>();
  _pending.push_back(std::make_unique<Pending>(Pending{std::move(name), mode, operation, async}));
  return operation;
}

void SceneManager::LoadScene(std::string_view name, LoadSceneMode mode) {
  auto resolved = Resolve(name);
  if (!resolved) {
    Log::Error("Scene \"{}\" is not in the build list and has no scene file", name);
    return;
  }
  Queue(*resolved, mode, false);
}

void SceneManager::LoadScene(int buildIndex, LoadSceneMode mode) {
  if (buildIndex < 0 || buildIndex >= static_cast<int>(_buildList.size())) {
    Log::Error("There is no scene at build index {}", buildIndex);
    return;
  }
  Queue(_buildList[static_cast<std::size_t>(buildIndex)], mode, false);
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(std::string_view name, LoadSceneMode mode) {
  auto resolved = Resolve(name);
  if (!resolved) {
    Log::Error("Scene \"{}\" is not in the build list and has no scene file", name);
    return nullptr;
  }
  return Queue(*resolved, mode, true);
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(int buildIndex, LoadSceneMode mode) {
  if (buildIndex < 0 || buildIndex >= static_cast<int>(_buildList.size())) {
    Log::Error("There is no scene at build index {}", buildIndex);
    return nullptr;
  }
  return Queue(_buildList[static_cast<std::size_t>(buildIndex)], mode, true);
}

// The scene is matched by address among the open ones, so the persistent scene ends in the error
// below. A match stays open and usable until SwitchScenes runs.
std::shared_ptr<AsyncOperation> SceneManager::UnloadSceneAsync(const Scene& scene) {
  auto operation = std::make_shared<AsyncOperation>();
  for (auto& owned : _scenes) {
    if (owned.get() == &scene) {
      _unloads.emplace_back(owned.get(), operation);
      return operation;
    }
  }
  Log::Error("Scene \"{}\" is not open and cannot be unloaded", scene.Name());
  return nullptr;
}

std::shared_ptr<AsyncOperation> SceneManager::UnloadSceneAsync(int buildIndex) {
  if (Scene* scene = SceneAt(buildIndex)) return UnloadSceneAsync(*scene);
  Log::Error("No open scene has build index {}", buildIndex);
  return nullptr;
}

Scene& SceneManager::CreateScene(std::string name) {
  // Looked up before the name is moved into the scene.
  const int index = BuildIndexOf(name);
  _scenes.push_back(std::make_unique<Scene>(*_app, std::move(name), index));
  Scene& scene = *_scenes.back();
  scene._inPlay = true;
  if (_active == nullptr) _active = &scene;
  return scene;
}

Scene* SceneManager::ActiveScene() const { return _active; }

// Refuses a scene that is already unloaded, or that is not in the open list, such as the
// persistent one.
bool SceneManager::SetActiveScene(Scene& scene) {
  for (auto& owned : _scenes) {
    if (owned.get() == &scene && scene._loaded) {
      _active = &scene;
      return true;
    }
  }
  return false;
}

std::vector<Scene*> SceneManager::Scenes() const {
  std::vector<Scene*> scenes;
  for (const auto& scene : _scenes) {
    if (scene->_loaded) scenes.push_back(scene.get());
  }
  return scenes;
}

Scene* SceneManager::FindScene(std::string_view name) const {
  for (const auto& scene : _scenes) {
    if (scene->_loaded && scene->Name() == name) return scene.get();
  }
  return nullptr;
}

Scene* SceneManager::SceneAt(int buildIndex) const {
  for (const auto& scene : _scenes) {
    if (scene->_loaded && scene->BuildIndex() == buildIndex) return scene.get();
  }
  return nullptr;
}

// Made on first use. As it is not among the open scenes, lookups by name or index do not return it
// and a Single load leaves it in place.
Scene& SceneManager::PersistentScene() {
  if (!_persistent) {
    _persistent = std::make_unique<Scene>(*_app, "persistent", -1);
    _persistent->_inPlay = true;
  }
  return *_persistent;
}

// Marks each waiting async load once, which is what SwitchScenes checks. Progress then stays at
// 0.9 for as long as the caller withholds activation, and becomes 1 in Activate.
void SceneManager::AdvanceLoads() {
  for (auto& pending : _pending) {
    if (!pending->async || pending->read) continue;
    pending->read = true;
    pending->operation->_progress = 0.9f;  // what is left is the switch itself
  }
}

// Listeners are told first, while the objects still exist. The Scene itself stays in the list,
// because callers are looping over it or hold pointers to it; they erase it afterwards. A second
// call for the same scene returns at once, so a scene queued twice is torn down once.
void SceneManager::Unload(Scene& scene) {
  if (!scene._loaded) return;
  for (SceneListener* listener : _app->Listeners()) Guarded(scene, [&] { listener->SceneUnloading(scene); });
  _app->GetWorld().DestroyAll(scene);
  scene._loaded = false;
  scene._inPlay = false;
  if (_active == &scene) {
    _active = nullptr;
    // The first scene in opening order that is still loaded becomes active; with none left, there
    // is no active scene.
    for (auto& other : _scenes) {
      if (other->_loaded) {
        _active = other.get();
        break;
      }
    }
  }
}

// Runs one load from start to end. The new scene is built out of play, then made active, put in
// play and announced, so its first callbacks find it complete.
void SceneManager::Activate(Pending& pending) {
  if (pending.mode == LoadSceneMode::Single) {
    for (auto& scene : _scenes) Unload(*scene);
    // What the old scenes destroyed in their last callbacks goes now, before the new scene's first.
    _app->GetWorld().RunDestruction();
  }
  std::erase_if(_scenes, [](const auto& scene) { return !scene->_loaded; });
  _app->FlushStores();

  auto made = std::make_unique<Scene>(*_app, pending.name, BuildIndexOf(pending.name));
  Scene& scene = *made;
  _scenes.push_back(std::move(made));
  // A failed build is logged and does not stop the switch: the scene stays open with whatever was
  // built, and its operation still completes.
  try {
    _app->GetAssets().BuildScene(scene);
  } catch (const std::exception& error) {
    Log::Error("Scene \"{}\" could not be loaded: {}", pending.name, error.what());
  }
  // Set before EnterPlay, so that objects instantiated without a parent in the first callbacks
  // land in the new scene. An additive load becomes active only when no scene is.
  if (pending.mode == LoadSceneMode::Single || _active == nullptr) _active = &scene;
  scene._inPlay = true;
  for (SceneListener* listener : _app->Listeners()) Guarded(scene, [&] { listener->SceneBuilt(scene); });
  _app->GetWorld().EnterPlay(scene.RootObjects());
  // Both values are set before either event is raised, so handlers see a finished operation.
  pending.operation->_progress = 1;
  pending.operation->_done = true;
  sceneLoaded.Raise(scene, pending.mode);
  pending.operation->completed.Raise(*pending.operation);
}

void SceneManager::SwitchScenes() {
  for (auto& [scene, operation] : _unloads) {
    Unload(*scene);
    operation->_progress = 1;
    operation->_done = true;
    operation->completed.Raise(*operation);
  }
  if (!_unloads.empty()) {
    _unloads.clear();
    // Erased only after the loop, as the queued entries hold raw pointers to these scenes.
    std::erase_if(_scenes, [](const auto& scene) { return !scene->_loaded; });
  }
  // Loads queued while switching wait for the next frame.
  std::vector<std::unique_ptr<Pending>> ready;
  // Ready loads are moved out, leaving null entries that are erased below; async loads not yet
  // allowed to activate keep their place. Callbacks during Activate can then queue more loads
  // without disturbing the loop over the ready ones.
  for (auto& pending : _pending) {
    const bool canSwitch = !pending->async || (pending->read && pending->operation->AllowSceneActivation());
    if (canSwitch) ready.push_back(std::move(pending));
  }
  std::erase_if(_pending, [](const auto& pending) { return pending == nullptr; });
  // In queue order: of two ready Single loads, the second unloads the scene the first has just
  // opened.
  for (auto& pending : ready) Activate(*pending);
}

// Destruction runs before the list is cleared, while the scenes that own the objects still exist.
// The persistent scene is emptied last and its Scene object is kept.
void SceneManager::UnloadAll() {
  for (auto& scene : _scenes) Unload(*scene);
  if (_persistent) _app->GetWorld().DestroyAll(*_persistent);
  _app->GetWorld().RunDestruction();
  _scenes.clear();
  _active = nullptr;
}

}  // namespace Engine
