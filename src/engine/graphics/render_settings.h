#pragma once
/// RenderSettings: what the whole view shares, the ambient light and linear fog, and the bend of the drawn world; a
/// service of the Application, set from code or by a scene's SceneLighting.
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/graphics/color_field.h"
#include "engine/graphics/world_bend.h"

namespace Engine {

class Application;

struct Lighting {
  static void Describe(Type<Lighting>& type) {
    type.Field("ambientLight", &Lighting::ambientLight)
        .Field("fog", &Lighting::fog)
        .Field("fogColor", &Lighting::fogColor)
        .Field("fogStart", &Lighting::fogStart)
        .Field("fogEnd", &Lighting::fogEnd);
  }

  /// Added to the light on every lit surface, times its colour.
  Color ambientLight{0.35f, 0.35f, 0.4f, 1};
  bool fog = false;
  Color fogColor{0.8f, 0.85f, 0.9f, 1};
  /// World units from the camera where fog starts and where it hides everything.
  float fogStart = 20;
  float fogEnd = 80;
};

class RenderSettings final : public Object {
 public:
  explicit RenderSettings(Application&) {}
  Lighting lighting;
  /// Flat unless something curves the world; every camera draws with it.
  WorldBend bend;
};

}  // namespace Engine
