#pragma once
/// MultiStackModule: a carry stack laid out as several columns filled in turn, one row at a time, with no limit.
#include <vector>

#include "arcade_idle/player/i_stack_module.h"
#include "engine/core/ref.h"
#include "engine/scene/component.h"
#include "engine/scene/scene_object.h"

namespace ArcadeIdle::Player {

class MultiStackModule : public Engine::Component, public IStackModule {
 public:
  static void Describe(Engine::Type<MultiStackModule>& type);

  /// World units of height of one row.
  float stackGap = 0.2f;
  /// The feet of the columns, in fill order; content gives at least one.
  std::vector<Engine::Ref<Engine::SceneObject>> stackRoots;
  /// The units, in push order.
  std::vector<Engine::Ref<Engine::SceneObject>> resourcePreviews;

  bool CanPush() const override { return true; }
  void Push(Engine::SceneObject& unit) override;
  bool CanPop(int index) const override;
  Engine::Ref<Engine::SceneObject> Pop() override;
  /// The units left are laid out again from the first slot, so none leaves a gap.
  Engine::Ref<Engine::SceneObject> Pop(int index) override;
  Engine::Vector3 GetOpenPosition() const override;
  void Clear() override {}
  void Show() override {}
  void Hide() override {}

 private:
  /// Puts unit in the open slot and moves the slot on: to the next column, after the last one to the first column
  /// one row higher.
  void Place(Engine::SceneObject& unit);

  int _lastColumnIndex = 0;
  /// World units above the column's foot.
  float _lastRowHeight = 0;
};

}  // namespace ArcadeIdle::Player
