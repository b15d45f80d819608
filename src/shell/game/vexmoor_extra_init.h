#pragma once
/// VexmoorExtraInit: a leftover of project set-up that asks, when it wakes, to be removed from its object.
#include "engine/scene/component.h"

namespace Ostwick {

class VexmoorExtraInit final : public Engine::Component {
 private:
  void OnCreate() override;
};

}  // namespace Ostwick
