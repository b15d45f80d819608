#pragma once
/// SceneLighting: a scene's ambient light and fog, put into the RenderSettings when it is enabled.
#include "engine/graphics/render_settings.h"
#include "engine/scene/component.h"

namespace Engine {

class SceneLighting : public Component {
 public:
  static void Describe(Type<SceneLighting>& type) { type.Field("lighting", &SceneLighting::lighting); }

  Lighting lighting;

 private:
  void OnEnable() override;
};

}  // namespace Engine
