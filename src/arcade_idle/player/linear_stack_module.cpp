/*
 * Keeps a column of equally high units in a list, with a separate running height for the open
 * slot: a push fills the slot and raises it by one gap, a pop lowers it by one gap. Popping hands
 * the unit to the caller, while clearing destroys the units over several frames in a routine.
 */
#include "arcade_idle/player/linear_stack_module.h"

#include "arcade_idle/helper/follow_xz.h"
#include "engine/scene/application.h"
#include "engine/scene/transform.h"

namespace ArcadeIdle::Player {

namespace {
const Engine::Vector3 up{0, 1, 0};
}

void LinearStackModule::Describe(Engine::Type<LinearStackModule>& type) {
  type.Field("maxStack", &LinearStackModule::maxStack)
      .Field("stackGap", &LinearStackModule::stackGap)
      .Field("stackFollowSpeed", &LinearStackModule::stackFollowSpeed)
      .Field("stackRoot", &LinearStackModule::stackRoot)
      .Field("resourcePreviews", &LinearStackModule::resourcePreviews);
}

// The limit is left to the caller, through CanPush. The slot is a world position, while the
// rotation is relative to the root and so is set after the parenting. With a gap of 0.2, the third
// unit pushed into an empty column goes 0.4 above the root.
void LinearStackModule::Push(Engine::SceneObject& unit) {
  const Engine::Vector3 slot = GetOpenPosition();
  unit.SetParent(&*stackRoot);
  unit.GetTransform().SetPosition(slot);
  unit.GetTransform().SetLocalRotation(Engine::Quaternion(1, 0, 0, 0));
  resourcePreviews.emplace_back(unit);
  _lastStackHeight += stackGap;
}

bool LinearStackModule::CanPop(int index) const {
  return index >= 0 && index < static_cast<int>(resourcePreviews.size());
}

// An empty list gives index -1, which CanPop refuses, so the result is an empty Ref.
Engine::Ref<Engine::SceneObject> LinearStackModule::Pop() { return Pop(static_cast<int>(resourcePreviews.size()) - 1); }

Engine::Ref<Engine::SceneObject> LinearStackModule::Pop(int index) {
  if (!CanPop(index)) return {};
  Engine::Ref<Engine::SceneObject> unit = resourcePreviews[static_cast<std::size_t>(index)];
  if (unit) {
    // The unit leaves the column here, so a follower it carries must not go on steering it for its
    // new owner.
    if (auto* follower = unit->GetComponent<Helper::FollowXZ>()) follower->Stop();
  }
  resourcePreviews.erase(resourcePreviews.begin() + index);
  _lastStackHeight -= stackGap;
  return unit;
}

Engine::Vector3 LinearStackModule::GetOpenPosition() const {
  return stackRoot->GetTransform().Position() + up * _lastStackHeight;
}

void LinearStackModule::Clear() {
  _lastStackHeight = 0;
  StartRoutine(ClearUnits());
}

Engine::Routine LinearStackModule::ClearUnits() {
  while (!resourcePreviews.empty()) {
    Engine::Ref<Engine::SceneObject> top = resourcePreviews.back();
    // The entry leaves the list before the wait for the next frame, so a pop in between cannot
    // hand out a unit that is being destroyed.
    resourcePreviews.pop_back();
    if (top && !top->IsDestroying()) App().Destroy(*top);
    co_await Engine::NextFrame{};
  }
  resourcePreviews.clear();
}

void LinearStackModule::Relayout() {
  for (std::size_t i = 0; i < resourcePreviews.size(); ++i) {
    if (resourcePreviews[i]) {
      resourcePreviews[i]->GetTransform().SetLocalPosition(up * (static_cast<float>(i) * stackGap));
    }
  }
}

void LinearStackModule::SetUnitsActive(bool active) {
  for (const auto& unit : resourcePreviews) {
    if (unit) unit->SetActive(active);
  }
}

}  // namespace ArcadeIdle::Player
