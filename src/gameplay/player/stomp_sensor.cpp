#include "gameplay/player/stomp_sensor.h"

#include "engine/physics/physics_world.h"
#include "engine/scene/application.h"
#include "engine/scene/scene_object.h"
#include "gameplay/damageable/damageable.h"
#include "gameplay/enemy/enemy.h"
#include "gameplay/player/skarv_mover.h"

namespace Skarvel::Player {

using Engine::Vector3;

namespace {
/// Hit distance, from the ray's origin one unit above the character, below which the character is on the drone.
constexpr float stompReach = 1.5f;
/// The least cosine between the character's up and the way from the drone to the character: it must be above.
constexpr float stompAbove = 0.4f;
/// More than any drone's health: a stomp always kills.
constexpr float stompDamage = 9999;
}  // namespace

void PlayerSensor::Describe(Engine::Type<PlayerSensor>& type) {
  type.Field("distance", &PlayerSensor::distance)
      .Field("mask", &PlayerSensor::mask)
      .Field("dropEffect", &PlayerSensor::dropEffect)
      .Field("dropFeedback", &PlayerSensor::dropFeedback)
      .Field("dropClip", &PlayerSensor::dropClip)
      .Inject(&PlayerSensor::_haptics)
      .Inject(&PlayerSensor::_soundManager)
      .Inject(&PlayerSensor::_mover);
}

void PlayerSensor::OnFrame() {
  const Engine::Transform& self = GetTransform();
  const auto hit = App().Service<Engine::PhysicsWorld>().Raycast(self.Position() + Vector3(0, 1, 0), Vector3(0, -1, 0),
                                                                 distance, Engine::QueryFilter{.layerMask = mask});
  if (!hit) return;
  auto* enemy = hit->GetSceneObject().GetComponent<Enemy::Enemy>();
  if (enemy == nullptr) return;
  enemy->PlayerDroppingOnEnemy();
  OnPlayerDroppingOnEnemy.Raise();

  auto* damageable = enemy->GetSceneObject().GetComponentInParent<Damageable::Damageable>();
  if (damageable == nullptr || damageable->HealthFill() <= 0) return;
  const Vector3 direction = Engine::Math::Normalized(self.Position() - enemy->GetTransform().Position());
  if (hit->distance < stompReach && Engine::Math::Dot(direction, self.Up()) > stompAbove) Stomp(*enemy, *damageable);
}

void PlayerSensor::Stomp(Enemy::Enemy& enemy, Damageable::Damageable& damageable) {
  const Vector3 enemyPosition = enemy.GetTransform().Position();
  if (enemy.HasBouncyHead()) _mover->ForceJump();
  damageable.TakeDamage(stompDamage);
  _haptics->PlayHapticImpact(Vexmoor::Native::HapticImpactType::Heavy);
  _soundManager->Spawn(dropClip, GetTransform().Position(), 1, 1);
  dropFeedback->Play();
  Engine::Transform& effect = dropEffect->GetTransform();
  effect.SetPosition(enemyPosition + Vector3(0, 0.2f, 0));
  effect.GetSceneObject().SetParent(nullptr);
  dropEffect->Play();
}

}  // namespace Skarvel::Player
