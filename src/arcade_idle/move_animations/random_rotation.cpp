/*
 * Turns an object to random local angles drawn from the application's random source and returns
 * them, so that a caller can work out a further turn from them.
 */
#include "arcade_idle/move_animations/random_rotation.h"

#include "engine/scene/application.h"

namespace ArcadeIdle::MoveAnimations {

Engine::Vector3 SetRandomRotation(Engine::SceneObject& object) {
  Engine::Random& random = object.GetScene().App().GetRandom();
  const float x = random.Range(-180.0f, 180.0f);
  const float y = random.Range(-180.0f, 180.0f);
  const float z = random.Range(-180.0f, 180.0f);
  const Engine::Vector3 angles{x, y, z};
  object.GetTransform().SetLocalEulerAngles(angles);
  return angles;
}

}  // namespace ArcadeIdle::MoveAnimations
