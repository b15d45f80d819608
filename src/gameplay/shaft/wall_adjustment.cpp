/*
 * Places both walls once, from the main camera's view at scene start, so a later change of screen
 * size does not move them.
 */
#include "gameplay/shaft/wall_adjustment.h"

#include "engine/scene/scene_object.h"

namespace Skarvel::Global {

void WallAdjustment::Describe(Engine::Type<WallAdjustment>& type) {
  type.Field("leftWall", &WallAdjustment::leftWall)
      .Field("rightWall", &WallAdjustment::rightWall)
      .Field("maxSpread", &WallAdjustment::maxSpread);
}

void WallAdjustment::OnStart() {
  _camera = Engine::Camera::Main(App());
  Place(leftWall->GetTransform(), 0);
  // Twice the width: the right wall goes past the screen's edge and so rests at maxSpread.
  Place(rightWall->GetTransform(), 2);
}

void WallAdjustment::Place(Engine::Transform& wall, float placement) {
  // Supplies the screen y and depth that the conversion back to world space needs.
  const Engine::Vector3 screen = _camera->WorldToScreenPoint(wall.Position());
  const Engine::Vector3 world =
      _camera->ScreenToWorldPoint(Engine::Vector3(_camera->ScreenSize().x * placement, screen.y, screen.z));
  // With maxSpread 5, a left edge at x -3 is used as it is, one at -8 becomes -5.
  wall.SetPosition(Engine::Vector3(Engine::Math::Clamp(world.x, -maxSpread, maxSpread), world.y, wall.Position().z));
}

}  // namespace Skarvel::Global
