/*
 * Connects a component to the engine parts that serve it. The owning object leads to the scene and
 * from there to the application, whose World keeps the phase lists and whose Scheduler runs
 * routines and delayed actions. Most calls therefore need an owner; DebugName does without one.
 * Actions are looked up by name in the component's registered type.
 */
#include "engine/scene/component.h"

#include "engine/core/log.h"
#include "engine/scene/application.h"
#include "engine/scene/world.h"

namespace Engine {

Component::~Component() = default;

Transform& Component::GetTransform() const { return _owner->GetTransform(); }
Scene& Component::GetScene() const { return _owner->GetScene(); }
Application& Component::App() const { return _owner->GetScene().App(); }

// Outside play only the flag changes; in play the World is told to look at the component again.
void Component::SetEnabled(bool enabled) {
  if (_enabled == enabled) return;
  _enabled = enabled;
  if (_owner->GetScene()._inPlay) App().GetWorld().Refresh(*this);
}

bool Component::IsActiveAndEnabled() const {
  return _enabled && !_destroyed && _created && _owner->ActiveInHierarchy();
}

// The empty callbacks tell the world that this type takes no part in their phase.
void Component::OnPhysicsStep() { App().GetWorld().Skip(*this, Phase::PhysicsStep); }
// An override that calls this base version would report itself as skipping the phase too.
void Component::OnFrame() { App().GetWorld().Skip(*this, Phase::Frame); }
void Component::OnLateFrame() { App().GetWorld().Skip(*this, Phase::LateFrame); }

ScheduleHandle Component::StartRoutine(Routine routine) {
  if (!_owner->ActiveInHierarchy()) {
    Log::Error("{}: a routine cannot start while the object is inactive", DebugName());
    return {};
  }
  return App().GetScheduler().Start(*this, std::move(routine));
}

void Component::StopRoutine(ScheduleHandle handle) const { App().GetScheduler().Stop(handle); }

void Component::Invoke(std::string_view action, float delay) {
  if (GetType().FindAction(action) == nullptr) {
    Log::Error("{}: there is no action \"{}\" to invoke", DebugName(), action);
    return;
  }
  // The callback runs later, when the caller's string_view may no longer point at live text, so it
  // captures its own copy. The name is also the tag by which IsInvoking and CancelInvoke find the
  // call.
  std::string name(action);
  App().GetScheduler().After(
      *this, delay, [this, name] { CallAction(name); }, TimeKind::Scaled, name);
}

void Component::InvokeRepeating(std::string_view action, float delay, float period) {
  if (GetType().FindAction(action) == nullptr) {
    Log::Error("{}: there is no action \"{}\" to invoke", DebugName(), action);
    return;
  }
  std::string name(action);
  App().GetScheduler().Every(
      *this, delay, period, [this, name] { CallAction(name); }, TimeKind::Scaled, name);
}

bool Component::IsInvoking(std::string_view action) const { return App().GetScheduler().IsScheduled(*this, action); }
void Component::CancelInvoke(std::string_view action) { App().GetScheduler().StopTagged(*this, action); }
void Component::CancelInvoke() { App().GetScheduler().StopAll(*this); }

bool Component::CallAction(std::string_view action, const Value& argument) {
  const ActionInfo* info = GetType().FindAction(action);
  if (info == nullptr) {
    Log::Error("{}: there is no action \"{}\"", DebugName(), action);
    return false;
  }
  // The cast to void* gives the address of the most derived object, whatever its base classes.
  info->call(dynamic_cast<void*>(this), argument);
  return true;
}

std::string Component::DebugName() const {
  return (_owner != nullptr ? _owner->DebugName() : std::string("(no object)")) + " (" +
         (_type != nullptr ? _type->Name() : TypeName(typeid(*this))) + ")";
}

}  // namespace Engine
