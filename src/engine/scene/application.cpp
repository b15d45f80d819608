/*
 * Builds the engine's services in dependency order, drives them one frame at a time and takes them
 * down again. Step fixes the order of a frame: input, scene loads, starts, physics steps,
 * component frames, drawing, then destruction and scene switches. Systems outside the scene layer
 * hook in through AtStage, and RunStage calls them while their owner lives. Quit only sets a flag
 * that Step acts on at the end of the frame, and RunQuit does its work once, whether Step or the
 * destructor calls it first.
 */
#include "engine/scene/application.h"

#include <algorithm>
#include <chrono>
#include <stdexcept>

#include "engine/core/guard.h"
#include "engine/scene/assets.h"
#include "engine/scene/scene_manager.h"
#include "engine/scene/world.h"

namespace Engine {

namespace {
Application* current = nullptr;

std::uint64_t SeedOrClock(std::uint64_t seed) {
  if (seed != 0) return seed;
  return static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());
}
}  // namespace

// The initializers run in the order the members are declared, and each may read only those before
// it: _clock needs _simulatedClock, _time needs _clock, and _scheduler needs _time.
Application::Application(ApplicationOptions options)
    : _options(std::move(options)),
      _simulatedClock(_options.clock == nullptr ? std::make_unique<SimulatedClock>() : nullptr),
      _clock(_options.clock != nullptr ? _options.clock : _simulatedClock.get()),
      _time(*_clock),
      _scheduler(_time),
      _random(SeedOrClock(_options.seed)) {
  _log.SetEcho(_options.echoLog);
  _log.SetKeepLines(_options.keepLog);
  _previousSink = Log::SetSink(&_log);
  // An application made while another is alive takes its place as current and gives it back in the
  // destructor, so nested ones must end in reverse order of making.
  _previousCurrent = current;
  current = this;
  Time::SetCurrent(&_time);
  _device = std::make_unique<DeviceServices>(
      _options.dataFolder.empty() ? std::nullopt : std::optional<std::filesystem::path>(_options.dataFolder),
      _options.version);
  _preferences = std::make_unique<Preferences>(_device->DataFolder(), Files());
  _records = std::make_unique<RecordStore>(_device->DataFolder(), Files());
  _world = std::make_unique<World>(*this);
  _assets = std::make_unique<Assets>(*this, _options.assetsFolder);
  _scenes = std::make_unique<SceneManager>(*this);
  if (!_options.assetsFolder.empty()) {
    // An unreadable build list is logged and the application still starts, without a list set
    // here.
    try {
      _scenes->SetBuildList(_assets->ReadBuildList());
    } catch (const std::exception& error) {
      Log::Error("The build list cannot be read: {}", error.what());
    }
  }
}

Application::~Application() {
  // Objects, services and assets are all still there when OnQuit runs. Current() also keeps
  // answering until they have been taken down.
  RunQuit();
  _scenes->UnloadAll();
  // Services go in the reverse order of their making; each may still use those made before it.
  while (!_services.empty()) _services.pop_back();
  _stageActions.clear();
  _scenes.reset();
  _assets.reset();
  // Flushed a second time, after RunQuit, so that whatever the teardown above wrote to the stores
  // is saved too.
  FlushStores();
  current = _previousCurrent;
  Time::SetCurrent(current != nullptr ? &current->_time : nullptr);
  Log::SetSink(_previousSink);
}

Application& Application::Current() {
  if (current == nullptr) throw std::logic_error("There is no Application");
  return *current;
}

void Application::AtStage(Stage stage, const Object& owner, std::function<void()> action) {
  _stageActions.push_back(
      std::make_unique<StageAction>(StageAction{stage, Ref<Object>(const_cast<Object*>(&owner)), std::move(action)}));
}

void Application::AddListener(SceneListener& listener) {
  if (std::find(_listeners.begin(), _listeners.end(), &listener) == _listeners.end()) _listeners.push_back(&listener);
}

void Application::RemoveListener(SceneListener& listener) { std::erase(_listeners, &listener); }

void Application::RunStage(Stage stage) {
  // Actions added during the pass lie beyond count and wait for the stage's next run. The entry
  // reference below survives such growth because the list holds pointers.
  const std::size_t count = _stageActions.size();
  bool gone = false;
  for (std::size_t i = 0; i < count; ++i) {
    StageAction& entry = *_stageActions[i];
    if (entry.stage != stage) continue;
    if (!entry.owner) {
      gone = true;
      continue;
    }
    Guarded(*entry.owner, [&] { entry.action(); });
  }
  // Erased only after the loop, so the indices stay true while it runs.
  if (gone) std::erase_if(_stageActions, [](const auto& entry) { return !entry->owner; });
}

void Application::Step() {
  if (_simulatedClock) {
    _simulatedClock->Advance(_options.fixedFrameTime);
    _time.BeginFrame(_options.fixedFrameTime);
  } else {
    _time.BeginFrame();
  }
  _pointer.BeginFrame();
  RunStage(Stage::Input);
  _scenes->AdvanceLoads();
  _world->RunStarts();
  // Runs as many times as the time passed calls for, which may be none or several in one frame.
  while (_time.NextPhysicsStep()) {
    _time.BeginFixedStep();
    _world->RunPhysicsStep();
    RunStage(Stage::PhysicsStep);
    _time.EndFixedStep();
  }
  RunStage(Stage::ContainerTick);
  _world->RunFrame();
  _scheduler.RunFrame();
  RunStage(Stage::Tweens);
  RunStage(Stage::Animation);
  _world->RunLateFrame();
  RunStage(Stage::CameraRig);
  RunStage(Stage::Draw);
  _scheduler.RunEndOfFrame();
  // Objects destroyed during the frame go only now, after drawing and end-of-frame routines, and
  // before a scene switch.
  _world->RunDestruction();
  _scenes->SwitchScenes();
  const double now = _time.RealtimeAsDouble();
  _preferences->Tick(now);
  _records->Tick(now);
  if (_quitRequested) RunQuit();
}

void Application::Run(std::int64_t frames) {
  // A negative count means no limit, and 0 runs nothing. Once the quit is done, further calls
  // return without a frame.
  for (std::int64_t i = 0; (frames < 0 || i < frames) && !_quitDone; ++i) Step();
}

void Application::Quit() { _quitRequested = true; }

void Application::RunQuit() {
  if (_quitDone) return;
  // Set before the broadcast, so a RunQuit reached again from an OnQuit returns at once and no
  // component is told twice.
  _quitDone = true;
  _quitRequested = true;
  _world->Broadcast([](Component& component) { component.OnQuit(); });
  FlushStores();
}

void Application::SetFocus(bool focused) {
  // A repeated report of the same state is dropped, so components hear only changes.
  if (_focused == focused) return;
  _focused = focused;
  _world->Broadcast([focused](Component& component) { component.OnFocus(focused); });
  if (!focused) FlushStores();
}

void Application::SetPaused(bool paused) {
  if (_paused == paused) return;
  _paused = paused;
  _world->Broadcast([paused](Component& component) { component.OnPause(paused); });
  if (paused) FlushStores();
}

void Application::Destroy(SceneObject& object) { _world->QueueDestroy(object); }
void Application::Destroy(Component& component) { _world->QueueDestroy(component); }
void Application::DestroyImmediate(SceneObject& object) { _world->DestroyNow(object); }

void Application::KeepAcrossLoads(SceneObject& object) {
  if (object.Parent() != nullptr) {
    Log::Warning("{}: only a root object can survive loads", object.DebugName());
    return;
  }
  Scene& persistent = PersistentScene();
  if (&object.GetScene() == &persistent) return;
  // Moving between scenes is a change of parent at the root.
  SceneObject& anchor = persistent.CreateObject("(moving)");
  object.SetParent(&anchor);
  object.SetParent(nullptr);
  // Only after the object has left the anchor, since destroying an object takes its children with
  // it.
  _world->DestroyNow(anchor);
}

Scene& Application::PersistentScene() { return _scenes->PersistentScene(); }

void Application::FlushStores() {
  // Both pointers are null until the constructor has made the stores.
  if (_preferences) _preferences->Flush();
  if (_records) _records->Flush();
}

}  // namespace Engine
