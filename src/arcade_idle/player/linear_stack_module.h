#pragma once
/// LinearStackModule: a carry stack laid out as one column of units with a height limit.
#include <vector>

#include "arcade_idle/player/i_stack_module.h"
#include "engine/core/ref.h"
#include "engine/scene/component.h"
#include "engine/scene/scene_object.h"

namespace ArcadeIdle::Player {

class LinearStackModule : public Engine::Component, public IStackModule {
 public:
  static void Describe(Engine::Type<LinearStackModule>& type);

  int maxStack = 100;
  /// World units of height of one unit.
  float stackGap = 0.2f;
  float stackFollowSpeed = 0.5f;
  /// The foot of the column; units become its children.
  Engine::Ref<Engine::SceneObject> stackRoot;
  /// The units, bottom first.
  std::vector<Engine::Ref<Engine::SceneObject>> resourcePreviews;

  bool CanPush() const override { return static_cast<int>(resourcePreviews.size()) < maxStack; }
  void Push(Engine::SceneObject& unit) override;
  bool CanPop(int index) const override;
  Engine::Ref<Engine::SceneObject> Pop() override;
  /// Units above one popped from the middle keep their places.
  Engine::Ref<Engine::SceneObject> Pop(int index) override;
  Engine::Vector3 GetOpenPosition() const override;
  /// The open slot returns to the foot at once; the units are destroyed one a frame, from the top.
  void Clear() override;
  void Show() override { SetUnitsActive(true); }
  void Hide() override { SetUnitsActive(false); }

 private:
  Engine::Routine ClearUnits();
  /// Places every unit at its index's height, in list order.
  void Relayout();
  void SetUnitsActive(bool active);

  /// World units above stackRoot of the open slot.
  float _lastStackHeight = 0;
};

}  // namespace ArcadeIdle::Player
