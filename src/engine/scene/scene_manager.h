#pragma once
/// SceneManager: the build list, the open scenes and loads by index or name, at once or asynchronously.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/event.h"
#include "engine/scene/scene.h"

namespace Engine {

enum class LoadSceneMode { Single, Additive };

template <>
struct EnumNames<LoadSceneMode> {
  static constexpr std::array<std::pair<LoadSceneMode, std::string_view>, 2> values{
      {{LoadSceneMode::Single, "Single"}, {LoadSceneMode::Additive, "Additive"}}};
};

/// A load in progress. Progress stops at 0.9 while activation is held back; the switch comes at the end of the
/// frame after activation is allowed.
class AsyncOperation {
 public:
  float Progress() const { return _progress; }
  bool IsDone() const { return _done; }
  bool AllowSceneActivation() const { return _allowActivation; }
  void SetAllowSceneActivation(bool allow) { _allowActivation = allow; }
  /// Raised once, when the operation is done.
  Event<AsyncOperation&> completed;

 private:
  friend class SceneManager;
  float _progress = 0;
  bool _done = false;
  bool _allowActivation = true;
};

class SceneManager {
 public:
  explicit SceneManager(Application& app);
  ~SceneManager();

  /// Scene names by build index (index 0 is the boot scene).
  void SetBuildList(std::vector<std::string> names) { _buildList = std::move(names); }
  const std::vector<std::string>& BuildList() const { return _buildList; }
  /// -1 when the name is not in the build list.
  int BuildIndexOf(std::string_view name) const;
  /// In the build list, or with a scene file of its own ("samples/runner").
  bool Exists(std::string_view name) const;

  /// Replaces the open scenes (or adds to them) at the end of this frame. An unknown scene is logged as an
  /// error and nothing changes.
  void LoadScene(std::string_view name, LoadSceneMode mode = LoadSceneMode::Single);
  void LoadScene(int buildIndex, LoadSceneMode mode = LoadSceneMode::Single);
  /// The scene is read during the next frame; nullptr for an unknown scene (logged).
  std::shared_ptr<AsyncOperation> LoadSceneAsync(std::string_view name, LoadSceneMode mode = LoadSceneMode::Single);
  std::shared_ptr<AsyncOperation> LoadSceneAsync(int buildIndex, LoadSceneMode mode = LoadSceneMode::Single);
  std::shared_ptr<AsyncOperation> UnloadSceneAsync(const Scene& scene);
  std::shared_ptr<AsyncOperation> UnloadSceneAsync(int buildIndex);

  /// A scene made in code, in play at once (tests and tools).
  Scene& CreateScene(std::string name);

  Scene* ActiveScene() const;
  bool SetActiveScene(Scene& scene);
  /// Open scenes in the order they were opened; the persistent scene is not among them.
  std::vector<Scene*> Scenes() const;
  Scene* FindScene(std::string_view name) const;
  Scene* SceneAt(int buildIndex) const;

  Event<Scene&, LoadSceneMode> sceneLoaded;

  // Driven by the application's frame loop.
  void AdvanceLoads();  ///< After input: reads pending asynchronous scenes.
  void SwitchScenes();  ///< Last in the frame: unloads and activates.
  Scene& PersistentScene();
  void UnloadAll();  ///< At shutdown.

 private:
  struct Pending;
  std::optional<std::string> Resolve(std::string_view name) const;
  std::shared_ptr<AsyncOperation> Queue(std::string name, LoadSceneMode mode, bool async);
  void Unload(Scene& scene);
  void Activate(Pending& pending);

  Application* _app;
  std::vector<std::string> _buildList;
  std::vector<std::unique_ptr<Scene>> _scenes;
  std::unique_ptr<Scene> _persistent;
  std::vector<std::unique_ptr<Pending>> _pending;
  std::vector<std::pair<Scene*, std::shared_ptr<AsyncOperation>>> _unloads;
  Scene* _active = nullptr;
};

}  // namespace Engine
