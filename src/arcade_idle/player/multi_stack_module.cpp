/*
 * Lays units out with a cursor made of a column index and a row height, which Place fills and
 * moves on. A push places one unit at the cursor; a pop resets the cursor and places the remaining
 * units again in list order. There must be at least one root, since at() throws on an empty list.
 */
#include "arcade_idle/player/multi_stack_module.h"

#include "engine/scene/transform.h"

namespace ArcadeIdle::Player {

namespace {
const Engine::Vector3 up{0, 1, 0};
}

void MultiStackModule::Describe(Engine::Type<MultiStackModule>& type) {
  type.Field("stackGap", &MultiStackModule::stackGap)
      .Field("stackRoots", &MultiStackModule::stackRoots)
      .Field("resourcePreviews", &MultiStackModule::resourcePreviews);
}

void MultiStackModule::Push(Engine::SceneObject& unit) {
  Place(unit);
  resourcePreviews.emplace_back(unit);
}

void MultiStackModule::Place(Engine::SceneObject& unit) {
  unit.SetParent(&*stackRoots.at(static_cast<std::size_t>(_lastColumnIndex)));
  unit.GetTransform().SetLocalPosition(up * _lastRowHeight);
  unit.GetTransform().SetLocalRotation(Engine::Quaternion(1, 0, 0, 0));
  // With three roots and a gap of 0.2, the first three units stand at height 0 and the fourth goes
  // to the first column at 0.2.
  if (++_lastColumnIndex >= static_cast<int>(stackRoots.size())) {
    _lastColumnIndex = 0;
    _lastRowHeight += stackGap;
  }
}

bool MultiStackModule::CanPop(int index) const {
  return index >= 0 && index < static_cast<int>(resourcePreviews.size());
}

Engine::Ref<Engine::SceneObject> MultiStackModule::Pop() { return Pop(static_cast<int>(resourcePreviews.size()) - 1); }

Engine::Ref<Engine::SceneObject> MultiStackModule::Pop(int index) {
  if (!CanPop(index)) return {};
  Engine::Ref<Engine::SceneObject> unit = resourcePreviews[static_cast<std::size_t>(index)];
  resourcePreviews.erase(resourcePreviews.begin() + index);
  // Place works from the cursor, so it must be back at the first slot before the rest are placed.
  // Empty Refs are skipped and take no slot.
  _lastColumnIndex = 0;
  _lastRowHeight = 0;
  for (const auto& left : resourcePreviews) {
    if (left) Place(*left);
  }
  return unit;
}

Engine::Vector3 MultiStackModule::GetOpenPosition() const {
  return stackRoots.at(static_cast<std::size_t>(_lastColumnIndex))->GetTransform().Position() + up * _lastRowHeight;
}

}  // namespace ArcadeIdle::Player
