#pragma once
/// FloatingImageTextSpawner: shows floating labels of a text and an optional icon over points of the level, taking
/// them from a pool and returning them once they have ended. One per level scene; callers get it by injection.
#include <string>

#include "engine/scene/component.h"
#include "shell/floating/floating_image_text.h"

namespace UI::Floating {

class FloatingImageTextSpawner final : public Engine::Component {
 public:
  static void Describe(Engine::Type<FloatingImageTextSpawner>& type) {
    type.Inject(&FloatingImageTextSpawner::_floatingImageTextPool).Field("time", &FloatingImageTextSpawner::time);
  }

  float time = 1;  ///< Seconds one label floats.

  /// Floats content, and sprite as its icon when given, up from position (world).
  void Spawn(const Engine::Vector3& position, std::string content, Engine::Ref<Engine::Texture> sprite);

 private:
  Engine::Ref<FloatingImageText::Pool> _floatingImageTextPool;
};

}  // namespace UI::Floating
