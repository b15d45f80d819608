#pragma once
/// ForceEffector: while switched on, pushes the bodies of obstacles inside its trigger zone against its forward.
#include "engine/scene/component.h"

namespace Pellowin::Global {

class ForceEffector final : public Engine::Component {
 public:
  static void Describe(Engine::Type<ForceEffector>& type);

  /// Force added every physics step to each obstacle inside.
  float forcePerFrame = 2;

  void SetActive(bool active) { _active = active; }

 private:
  void OnTriggerStay(Engine::Collider& other) override;

  bool _active = false;
};

}  // namespace Pellowin::Global
