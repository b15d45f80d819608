#pragma once
/// Component: behaviour attached to a scene object, called by the engine at the moments it overrides.
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/event.h"
#include "engine/core/routine.h"
#include "engine/core/scheduler.h"
#include "engine/core/time.h"
#include "engine/scene/type.h"

namespace Engine {

class Application;
class Collider;
class Scene;
class SceneObject;
class Transform;
struct Collision;

class Component : public Object {
 public:
  static constexpr bool IsComponentType = true;

  Component() = default;
  ~Component() override;

  SceneObject& GetSceneObject() const { return *_owner; }
  Transform& GetTransform() const;
  Scene& GetScene() const;
  Application& App() const;
  const TypeInfo& GetType() const { return *_type; }

  /// Seconds of game time this frame (the fixed step inside a physics step).
  static float DeltaTime() { return Time::Current().DeltaTime(); }

  bool Enabled() const { return _enabled; }
  void SetEnabled(bool enabled);
  /// Enabled, on an object that is active with all its parents, and woken.
  bool IsActiveAndEnabled() const;

  template <typename T>
  T* GetComponent() const;

  // Routines end when this component is destroyed or its object is deactivated.
  ScheduleHandle StartRoutine(Routine routine);
  void StopRoutine(ScheduleHandle handle) const;

  /// Calls the action named action (see Type::Action) after delay seconds of game time.
  void Invoke(std::string_view action, float delay);
  /// Calls it after delay and then every period seconds.
  void InvokeRepeating(std::string_view action, float delay, float period);
  bool IsInvoking(std::string_view action) const;
  void CancelInvoke(std::string_view action);
  void CancelInvoke();
  /// Calls the action by name now; an unknown name is logged as an error. Returns whether it ran.
  bool CallAction(std::string_view action, const Value& argument = {});

  /// Listens to event from now until this component is next disabled; meant to be called from OnEnable.
  template <typename C, typename... A, typename M>
  void WhileEnabled(Event<A...>& event, M C::*method) {
    _whileEnabled.push_back(event.Add(static_cast<C*>(this), method));
  }
  template <typename... A, typename F>
  void WhileEnabled(Event<A...>& event, F handler) {
    _whileEnabled.push_back(event.Add(*this, std::move(handler)));
  }

  std::string DebugName() const override;

  // The engine's callbacks. Each runs only if the type overrides it; the engine catches what they throw.
  /// Once, right after the fields are filled, also on inactive objects: fill in what content left empty.
  virtual void OnLoaded() {}
  /// Once, when the object is first active (after injection).
  virtual void OnCreate() {}
  virtual void OnEnable() {}
  /// Once, before the first frame in which the component takes part.
  virtual void OnStart() {}
  virtual void OnPhysicsStep();
  virtual void OnFrame();
  virtual void OnLateFrame();
  virtual void OnDisable() {}
  virtual void OnDestroy() {}
  virtual void OnFocus(bool /*focused*/) {}
  virtual void OnPause(bool /*paused*/) {}
  virtual void OnQuit() {}
  virtual void OnTriggerEnter(Collider& /*other*/) {}
  virtual void OnTriggerStay(Collider& /*other*/) {}
  virtual void OnTriggerExit(Collider& /*other*/) {}
  virtual void OnCollisionEnter(const Collision& /*collision*/) {}
  virtual void OnCollisionStay(const Collision& /*collision*/) {}
  virtual void OnCollisionExit(const Collision& /*collision*/) {}

 private:
  friend class SceneObject;
  friend class Application;
  friend class World;

  SceneObject* _owner = nullptr;
  const TypeInfo* _type = nullptr;
  bool _enabled = true;
  // What the engine has told the component so far.
  bool _created = false;
  bool _started = false;
  bool _enabledCalled = false;
  bool _startQueued = false;
  bool _destroyed = false;
  int _slots[3] = {-1, -1, -1};  // place in the World's phase lists, by phase bit
  std::vector<EventHandle> _whileEnabled;
};

}  // namespace Engine
