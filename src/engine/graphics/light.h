#pragma once
/// Light: a directional light, shining along its object's +Z, with a colour and an intensity. The renderer lights the
/// scene with the first enabled one.
#include "engine/graphics/color_field.h"
#include "engine/scene/component.h"

namespace Engine {

class Light : public Component {
 public:
  static void Describe(Type<Light>& type) { type.Field("color", &Light::color).Field("intensity", &Light::intensity); }

  Color color = Color::White;
  float intensity = 1;

 private:
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace Engine
