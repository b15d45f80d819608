#pragma once
/// WallAdjustment: puts the shaft's two side walls at the screen's edges when its scene starts, no farther out
/// than maxSpread from the middle.
#include "engine/graphics/camera.h"
#include "engine/scene/component.h"

namespace Skarvel::Global {

class WallAdjustment final : public Engine::Component {
 public:
  static void Describe(Engine::Type<WallAdjustment>& type);

  Engine::Ref<Engine::SceneObject> leftWall;
  Engine::Ref<Engine::SceneObject> rightWall;
  /// World units either side of x = 0 that a wall never goes past.
  float maxSpread = 5;

 private:
  void OnStart() override;
  /// Moves wall to the screen point placement × the screen's width, keeping its height and its own z.
  void Place(Engine::Transform& wall, float placement);

  Engine::Ref<Engine::Camera> _camera;
};

}  // namespace Skarvel::Global
