#pragma once
/// LinearStack: a column of cut growable resources under its object, with a marker shown on top once the column is
/// full.
#include <vector>

#include "engine/core/ref.h"
#include "engine/scene/component.h"
#include "engine/scene/scene_object.h"

namespace ArcadeIdle::Resource {
class ResourceGrowable;
}

namespace ArcadeIdle::Player {

class LinearStack : public Engine::Component {
 public:
  static void Describe(Engine::Type<LinearStack>& type);

  float defaultGap = 0.5f;
  /// Optional: shown on top of the column while it holds at least its maximum.
  Engine::Ref<Engine::SceneObject> maxStackIndicator;

  /// Puts resource on top of the column.
  void AddToStack(Resource::ResourceGrowable& resource);
  /// Takes resource out of the column, when it is in it, and closes the gap.
  void RemoveFromStack(Resource::ResourceGrowable& resource);
  /// Forgets every resource, leaving them where they are.
  void ResetStack();
  void SetMaxStack(int maxStack);

 private:
  void EvaluateMarker();

  int _currentStack = 0;
  int _maxStack = 2;
  /// World units above the stack's object of the top of the column.
  float _lastHeight = 0;
  std::vector<Engine::Ref<Resource::ResourceGrowable>> _stackList;
};

}  // namespace ArcadeIdle::Player
