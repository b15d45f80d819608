#pragma once
/// AudioListener: where placed sounds are heard from, usually on the camera. The first one enabled hears.
#include "engine/scene/component.h"

namespace Engine {

class AudioSystem;

class AudioListener : public Component {
 protected:
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace Engine
