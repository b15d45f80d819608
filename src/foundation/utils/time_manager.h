#pragma once
/// TimeManager: the one owner of the engine's time scale and physics step, which combines every live handle on
/// them once a frame, so that callers slow, speed up or pause the game without writing the scale themselves.
/// Handles ease in when made and out when disposed, in real seconds, so they move at the same speed whatever the
/// scale, also while the game is paused. The manager is a service of the Application alive now.
#include <memory>
#include <vector>

#include "engine/core/ref.h"

namespace Engine {
class Application;
}  // namespace Engine

namespace Vexmoor::Utils {

/// A caller's hold on the time scale. The caller keeps it and calls Dispose once; the manager keeps it until the
/// ease-out has ended. Holding it after the Application has gone is safe: Dispose then does nothing.
class ITimeHandle {
 public:
  virtual ~ITimeHandle() = default;
  /// The value after this handle, given the value before it. Evaluating moves the handle on (to steady once
  /// eased in; to its removal once eased out).
  virtual float EasedValue(float before) = 0;
  /// Eases the effect out over ease seconds of real time (at once when ease <= 0), always from the full target,
  /// after which the handle removes itself. A second call restarts the ease-out.
  virtual void Dispose(float ease) = 0;
};

/// A handle whose target may change while it lives.
class IActiveTimeHandle : public virtual ITimeHandle {
 public:
  /// Takes effect at the next recalculation.
  virtual void SetModifier(float modifier) = 0;
};

class TimeManager : public Engine::Object {
 public:
  /// Reads the engine's physics step as the base of every step it writes.
  explicit TimeManager(Engine::Application& app);
  ~TimeManager() override;

  /// A factor on the scale, eased in from 1 over ease seconds; factors multiply together.
  static std::shared_ptr<ITimeHandle> ModifyTime(float multiplier, float ease);
  /// A scale applied after every factor, eased in from the value before it; later overrides come after earlier.
  static std::shared_ptr<ITimeHandle> OverrideTime(float timeScale, float ease);
  static std::shared_ptr<IActiveTimeHandle> ModifyTimeActiveHandle(float initialMultiplier, float ease);
  static std::shared_ptr<IActiveTimeHandle> OverrideTimeActiveHandle(float initialTimeScale, float ease);
  /// OverrideTime(0, ease).
  static std::shared_ptr<ITimeHandle> PauseGame(float ease);

  // The handles the operations above make; defined where they are made.
  class TimeHandle;
  class ActiveTimeHandle;

 private:
  static TimeManager& Instance();
  void Add(std::shared_ptr<TimeHandle> handle, bool isOverride);
  /// Takes handle out of its list at the end of this frame; a handle no longer listed is left alone.
  void RemoveAtEndOfFrame(const TimeHandle& handle);
  void Remove(const TimeHandle* handle);
  /// Runs the recalculation each frame exactly while a handle is listed.
  void UpdateRecalculation();
  void Recalculate();

  Engine::Application* _app;  // the Application owns this service and outlives it
  float _fixedTimeStep;       // seconds
  std::vector<std::shared_ptr<TimeHandle>> _handles;
  std::vector<std::shared_ptr<TimeHandle>> _overrideHandles;
  /// Owns the per-frame recalculation: the stage action ends when this object goes.
  std::unique_ptr<Engine::Object> _timeScaleApply;
};

}  // namespace Vexmoor::Utils
