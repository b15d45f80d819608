#pragma once
/// ForceSiblingIndex: when its scene starts, puts its object at a fixed place among its siblings, counted from a
/// reference sibling, so that it draws and lays out in that order.
#include "engine/scene/component.h"
#include "engine/scene/scene_object.h"

namespace ArcadeIdle::Helpers {

class ForceSiblingIndex final : public Engine::Component {
 public:
  static void Describe(Engine::Type<ForceSiblingIndex>& type) {
    type.Field("referenceSibling", &ForceSiblingIndex::referenceSibling).Field("offset", &ForceSiblingIndex::offset);
  }

  Engine::Ref<Engine::SceneObject> referenceSibling;
  /// Places after the reference sibling (before it when negative).
  int offset = 0;

 private:
  void OnStart() override;
};

}  // namespace ArcadeIdle::Helpers
