#pragma once
/// PhysicsLayerRules: pairs of layers whose colliders do not meet while it lives: no contacts, no pushing and no
/// trigger events between them, and nothing tested between them in the simulation either. A scene sets them from
/// content; they apply from its creation and end with it, so a scene that follows starts from the matrix as it was.
#include <glm/vec2.hpp>
#include <vector>

#include "engine/scene/component.h"

namespace Engine {

class PhysicsLayerRules final : public Component {
 public:
  static void Describe(Type<PhysicsLayerRules>& type);

  /// Each [a, b] of layers from 0 to 31; a pair outside that range is an error, and the others still apply.
  std::vector<glm::ivec2> ignoredPairs;

 private:
  void OnCreate() override;
  void OnDestroy() override;

  /// The pairs that met until this component parted them, to be joined again at its end.
  std::vector<glm::ivec2> _parted;
};

}  // namespace Engine
