#pragma once
/// CanvasGroup: fades and locks a whole branch of UI at once. Alpha, interactable and blocksRaycasts multiply down
/// the tree: a branch is as faint, and as locked, as every group above it makes it.
#include "engine/scene/component.h"

namespace Engine {

class CanvasGroup : public Component {
 public:
  static void Describe(Type<CanvasGroup>& type) {
    type.Field("alpha", &CanvasGroup::alpha)
        .Field("interactable", &CanvasGroup::interactable)
        .Field("blocksRaycasts", &CanvasGroup::blocksRaycasts);
  }

  float alpha = 1;  ///< 0 to 1.
  /// Buttons below take presses.
  bool interactable = true;
  /// Elements below can be under the pointer at all; when false the pointer reaches whatever lies beneath.
  bool blocksRaycasts = true;
};

}  // namespace Engine
