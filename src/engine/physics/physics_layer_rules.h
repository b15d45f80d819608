#pragma once
/// PhysicsLayerRules: pairs of layers whose colliders never meet, set from content for the whole run: no contacts,
/// no pushing and no trigger events between them, and nothing tested between them in the simulation either. It
/// applies them to the PhysicsSettings when it is created, so it belongs on an object that lives as long as the run.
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
};

}  // namespace Engine
