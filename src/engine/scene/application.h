#pragma once
/// Application: one run of the engine. Owns the clock, the scenes, the assets and every process-wide service,
/// and runs the frame loop. Each test makes a fresh one.
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <typeindex>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/scheduler.h"
#include "engine/core/time.h"
#include "engine/device/device_services.h"
#include "engine/device/pointer.h"
#include "engine/device/preferences.h"
#include "engine/device/record_store.h"
#include "engine/scene/layers.h"
#include "engine/scene/scene.h"
#include "engine/scene/type.h"

namespace Engine {

class Assets;
class SceneManager;
class World;

struct ApplicationOptions {
  std::filesystem::path dataFolder;    ///< Empty: the platform's data folder.
  std::filesystem::path assetsFolder;  ///< Empty: no content; scenes are made in code.
  std::uint64_t seed = 0;              ///< 0: seeded from the clock of the machine.
  /// Where time comes from; nullptr: a simulated clock that each frame advances by fixedFrameTime.
  const Clock* clock = nullptr;
  double fixedFrameTime = 1.0 / 60.0;  ///< Seconds a frame lasts on the simulated clock.
  std::string version = "1.0.0";
  bool echoLog = true;   ///< Log lines go to standard output too.
  bool keepLog = false;  ///< The log remembers its lines, for tests.
  /// Where the stored data is written; nullptr: the real file system. Must outlive the application.
  FileSystem* fileSystem = nullptr;
};

/// The points of a frame, in order, at which systems outside the scene layer do their work.
enum class Stage {
  Input,          ///< Pointer and window events.
  PhysicsStep,    ///< Once for each physics step, after the components' OnPhysicsStep.
  ContainerTick,  ///< Services that tick, before the components' OnFrame.
  Tweens,         ///< After routines, delayed calls and timers.
  Animation,
  CameraRig,  ///< After OnLateFrame.
  Draw,
};

/// Told about objects entering play, so that it can fill their injected members; the injection module is one.
class SceneListener {
 public:
  virtual ~SceneListener() = default;
  /// A loaded scene's objects exist and have had OnLoaded; none has had OnCreate yet.
  virtual void SceneBuilt(Scene& scene) = 0;
  /// Objects copied, created or given a component during play, before their OnCreate.
  virtual void ObjectsAdded(Scene& scene, const std::vector<SceneObject*>& roots) = 0;
  virtual void ComponentAdded(Component& component) = 0;
  /// The scene is going: none of its objects has been destroyed yet.
  virtual void SceneUnloading(Scene& scene) = 0;
};

class Application {
 public:
  explicit Application(ApplicationOptions options = {});
  ~Application();
  Application(const Application&) = delete;
  Application& operator=(const Application&) = delete;

  /// The application alive now; throws std::logic_error when there is none.
  static Application& Current();

  const ApplicationOptions& Options() const { return _options; }
  Time& GetTime() { return _time; }
  Scheduler& GetScheduler() { return _scheduler; }
  Random& GetRandom() { return _random; }
  ConsoleLog& GetLog() { return _log; }
  TypeRegistry& Types() { return _types; }
  Layers& GetLayers() { return _layers; }
  Preferences& GetPreferences() { return *_preferences; }
  RecordStore& Records() { return *_records; }
  DeviceServices& Device() { return *_device; }
  /// What the stored data is written through.
  FileSystem& Files() const { return _options.fileSystem != nullptr ? *_options.fileSystem : DefaultFileSystem(); }
  Pointer& GetPointer() { return _pointer; }
  Assets& GetAssets() { return *_assets; }
  SceneManager& Scenes() { return *_scenes; }
  World& GetWorld() { return *_world; }

  /// The one instance of a process-wide service, made on first use with T(Application&) and destroyed with
  /// the application, in reverse order of making.
  template <typename T>
  T& Service();
  template <typename T>
  T* FindService() const;

  /// Runs action at stage of every frame while owner lives.
  void AtStage(Stage stage, const Object& owner, std::function<void()> action);
  void AddListener(SceneListener& listener);
  void RemoveListener(SceneListener& listener);
  const std::vector<SceneListener*>& Listeners() const { return _listeners; }

  /// One frame. On the simulated clock it lasts fixedFrameTime; otherwise what the clock says.
  void Step();
  /// Runs frames until Quit or frames have run (-1: no limit).
  void Run(std::int64_t frames = -1);

  /// Ends the run in good order at the end of this frame: OnQuit, then everything saved.
  void Quit();
  bool QuitRequested() const { return _quitRequested; }
  /// Focus and pause, as the window or the platform reports them. Losing focus saves.
  void SetFocus(bool focused);
  void SetPaused(bool paused);
  bool Focused() const { return _focused; }

  /// Deferred to the end of the frame; the object's children and components go with it.
  void Destroy(SceneObject& object);
  void Destroy(Component& component);
  /// At once: for assets and authoring actions, never from a callback of the object itself.
  void DestroyImmediate(SceneObject& object);

  /// A copy of original and everything below it: under parent (or at the root of parent's scene, or of the
  /// active scene), injected from its scene's container, and its references into itself point into the copy.
  SceneObject& Instantiate(const SceneObject& original, SceneObject* parent = nullptr);
  SceneObject& Instantiate(const SceneObject& original, const Vector3& position, const Quaternion& rotation,
                           SceneObject* parent = nullptr);
  /// Moves a root object into the scene that survives loads.
  void KeepAcrossLoads(SceneObject& object);
  Scene& PersistentScene();

  /// Saves preferences and records now, if anything changed.
  void FlushStores();

 private:
  void RunStage(Stage stage);
  void RunQuit();
  Scene& SceneFor(SceneObject* parent);
  /// A whole copy of original in into, made out of play.
  SceneObject& Copy(const SceneObject& original, Scene& into, SceneObject* parent);
  /// Tells the listeners about a new hierarchy, then wakes it, if its scene is in play.
  void EnterPlay(Scene& scene, SceneObject& root);

  ApplicationOptions _options;
  std::unique_ptr<SimulatedClock> _simulatedClock;
  const Clock* _clock;
  Time _time;
  Scheduler _scheduler;
  Random _random;
  ConsoleLog _log;
  LogSink* _previousSink = nullptr;
  Application* _previousCurrent = nullptr;
  TypeRegistry _types;
  Layers _layers;
  Pointer _pointer;
  std::unique_ptr<DeviceServices> _device;
  std::unique_ptr<Preferences> _preferences;
  std::unique_ptr<RecordStore> _records;
  std::unique_ptr<World> _world;
  std::unique_ptr<Assets> _assets;
  std::unique_ptr<SceneManager> _scenes;

  struct StageAction {
    Stage stage;
    Ref<Object> owner;
    std::function<void()> action;
  };
  std::vector<std::unique_ptr<StageAction>> _stageActions;  // each stays put while the list grows
  std::vector<SceneListener*> _listeners;
  std::vector<std::pair<std::type_index, std::unique_ptr<Object>>> _services;
  bool _quitRequested = false;
  bool _quitDone = false;
  bool _focused = true;
  bool _paused = false;
};

template <typename T>
T* Application::FindService() const {
  for (const auto& [type, service] : _services) {
    if (type == std::type_index(typeid(T))) return static_cast<T*>(service.get());
  }
  return nullptr;
}

template <typename T>
T& Application::Service() {
  if (T* found = FindService<T>()) return *found;
  auto made = std::make_unique<T>(*this);
  T& service = *made;
  _services.emplace_back(std::type_index(typeid(T)), std::move(made));
  return service;
}

template <typename T>
T& SceneObject::AddComponent() {
  const TypeInfo* type = GetScene().App().Types().template Find<T>();
  if (type == nullptr) type = &GetScene().App().Types().template Register<T>(TypeName<T>());
  return static_cast<T&>(AddComponent(*type));
}

}  // namespace Engine
