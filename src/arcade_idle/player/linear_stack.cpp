/*
 * Stacks resources by their own mesh heights: an addition goes at the running top, and a removal
 * lays the rest out again from the foot. The maximum only drives the marker, so additions beyond
 * it are still accepted. The marker is set from the count and height, so both are updated before
 * it is evaluated.
 */
#include "arcade_idle/player/linear_stack.h"

#include <algorithm>

#include "arcade_idle/resource/resource_growable.h"
#include "engine/scene/transform.h"

namespace ArcadeIdle::Player {

namespace {
const Engine::Vector3 up{0, 1, 0};
}

void LinearStack::Describe(Engine::Type<LinearStack>& type) {
  type.Field("defaultGap", &LinearStack::defaultGap).Field("maxStackIndicator", &LinearStack::maxStackIndicator);
}

void LinearStack::AddToStack(Resource::ResourceGrowable& resource) {
  resource.GetSceneObject().SetParent(&GetSceneObject());
  resource.GetTransform().SetLocalPosition(up * _lastHeight);
  ++_currentStack;
  _lastHeight += resource.MeshHeight();
  EvaluateMarker();
  _stackList.emplace_back(resource);
}

// A resource that is not in the column changes nothing. With heights 0.5, 0.3 and 0.4, removing
// the middle one leaves the others at 0 and 0.5 and the top at 0.9.
void LinearStack::RemoveFromStack(Resource::ResourceGrowable& resource) {
  const auto found = std::find(_stackList.begin(), _stackList.end(), &resource);
  if (found == _stackList.end()) return;
  _stackList.erase(found);
  --_currentStack;
  _lastHeight -= resource.MeshHeight();
  float height = 0;
  for (const auto& stacked : _stackList) {
    if (!stacked) continue;
    stacked->GetTransform().SetLocalPosition(up * height);
    height += stacked->MeshHeight();
  }
  EvaluateMarker();
}

void LinearStack::ResetStack() {
  _currentStack = 0;
  _lastHeight = 0;
  _stackList.clear();
  EvaluateMarker();
}

// The marker follows the new maximum at the next add, remove or reset.
void LinearStack::SetMaxStack(int maxStack) { _maxStack = maxStack; }

void LinearStack::EvaluateMarker() {
  if (!maxStackIndicator) return;
  if (_currentStack < _maxStack) {
    maxStackIndicator->SetActive(false);
    return;
  }
  maxStackIndicator->SetActive(true);
  maxStackIndicator->GetTransform().SetLocalPosition(up * _lastHeight);
}

}  // namespace ArcadeIdle::Player
