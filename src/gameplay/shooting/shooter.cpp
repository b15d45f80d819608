/*
 * Turns one shot into bullets: Shoot picks the directions from the shot type, and Spawn makes each
 * copy at the pivot and starts its flight through Shootable::Init.
 */
#include "gameplay/shooting/shooter.h"

#include <stdexcept>

#include "engine/scene/application.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "gameplay/shooting/shootable.h"

namespace Skarvel::Player {

void Shooter::Describe(Engine::Type<Shooter>& type) {
  type.Field("shootPivot", &Shooter::shootPivot).Field("angle", &Shooter::angle);
}

void Shooter::Shoot(const Engine::SceneObject& shootable, const Engine::Vector3& direction, float speed, float distance,
                    ShotType shotType) {
  switch (shotType) {
    case ShotType::Single: Spawn(shootable, direction, speed, distance); break;
    case ShotType::Spread3: {
      const Engine::Vector3 forward(0, 0, 1);
      Spawn(shootable, direction, speed, distance);
      // Turning keeps the length of direction, so the side bullets have the same speed and range:
      // at 5 degrees and a range of 10 they end about 0.87 to the side and 9.96 down.
      Spawn(shootable, Engine::Math::Rotate(Engine::Math::AngleAxis(-angle, forward), direction), speed, distance);
      Spawn(shootable, Engine::Math::Rotate(Engine::Math::AngleAxis(angle, forward), direction), speed, distance);
      break;
    }
  }
}

void Shooter::Spawn(const Engine::SceneObject& shootable, const Engine::Vector3& direction, float speed,
                    float distance) {
  Engine::SceneObject& bullet =
      App().Instantiate(shootable, shootPivot->GetTransform().Position(), Engine::Math::Identity());
  auto* flight = bullet.GetComponent<Shootable>();
  if (flight == nullptr) {
    // Removed before the throw, so that no motionless copy stays in the scene.
    App().Destroy(bullet);
    throw std::invalid_argument("The bullet " + shootable.Name() + " has no Shootable");
  }
  flight->Init(direction, speed, distance);
}

}  // namespace Skarvel::Player
