#pragma once
/// IStackModule: the layout of the units that a player carries on the back, one scene object for each unit.
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/scene/scene_object.h"

namespace ArcadeIdle::Player {

class IStackModule {
 public:
  virtual ~IStackModule() = default;

  /// Another unit may be pushed.
  virtual bool CanPush() const = 0;
  /// Takes the unit into the stack (under one of its roots) and places it.
  virtual void Push(Engine::SceneObject& unit) = 0;
  /// index addresses a unit.
  virtual bool CanPop(int index) const = 0;
  /// The top unit, now the caller's; empty when the stack is empty.
  virtual Engine::Ref<Engine::SceneObject> Pop() = 0;
  /// The unit at index, now the caller's; empty when index addresses none.
  virtual Engine::Ref<Engine::SceneObject> Pop(int index) = 0;
  /// World space: where the next unit will stand.
  virtual Engine::Vector3 GetOpenPosition() const = 0;
  /// Removes every unit.
  virtual void Clear() = 0;
  virtual void Show() = 0;
  virtual void Hide() = 0;
};

}  // namespace ArcadeIdle::Player
