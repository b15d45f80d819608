/*
 * Runs the player's weapon: OnFrame times the shots, Shoot plays the effects, lets each active
 * muzzle fire and then applies the recoil. The muzzles are copies of one starting muzzle, kept in
 * _activeShooters, and SetDualShot swaps that list for a new pair. The number of muzzles and the
 * shot type are independent, so dual and spread together send six bullets a shot.
 */
#include "gameplay/shooting/player_shooter.h"

#include <limits>

#include "engine/scene/application.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"

namespace Skarvel::Player {

void PlayerShooter::Describe(Engine::Type<PlayerShooter>& type) {
  type.Field("Motor", &PlayerShooter::Motor)
      .Field("Mover", &PlayerShooter::Mover)
      .Field("shootableTemplate", &PlayerShooter::shootableTemplate)
      .Field("startingShooter", &PlayerShooter::startingShooter)
      .Field("shootSpeedStat", &PlayerShooter::shootSpeedStat)
      .Field("shootDistanceStat", &PlayerShooter::shootDistanceStat)
      .Field("shootPerSecondStat", &PlayerShooter::shootPerSecondStat)
      .Field("recoilVelocity", &PlayerShooter::recoilVelocity)
      .Field("minimumFallVelocityToAddRecoil", &PlayerShooter::minimumFallVelocityToAddRecoil)
      .Field("dualShotGap", &PlayerShooter::dualShotGap)
      .Field("shootEffect", &PlayerShooter::shootEffect)
      .Field("shootFeedback", &PlayerShooter::shootFeedback)
      .Field("shootClip", &PlayerShooter::shootClip)
      .Inject(&PlayerShooter::_haptics)
      .Inject(&PlayerShooter::_soundManager)
      .Inject(&PlayerShooter::_levelManager);
}

void PlayerShooter::OnCreate() {
  _currentDelay = _shootDelay;
  // Every level starts from the base stats.
  shootSpeedStat->Reset();
  shootDistanceStat->Reset();
  shootPerSecondStat->Reset();
  _startingShooterTransform = &startingShooter->GetSceneObject();
  _activeShooters.emplace_back(CreateShooter());
}

void PlayerShooter::OnFrame() {
  if (!_levelManager->LevelRunning()) return;
  // Read anew each frame, so a changed stat counts at once: a rate of 4 gives a delay of 0.25
  // seconds.
  const float rate = shootPerSecondStat->StatValue();
  // A rate at or below 0 fires nothing; a negative delay would fire every frame.
  _shootDelay = rate > 0 ? 1 / rate : std::numeric_limits<float>::infinity();
  // The timer runs on while the finger is up or the character stands, so the first shot after comes at once.
  _currentDelay += DeltaTime();
  if (_currentDelay > _shootDelay && App().GetPointer().IsDown() && !Motor->Grounding().isStableOnGround) {
    Shoot();
    // Set to 0 rather than lowered by _shootDelay, so time beyond the delay is dropped and a long
    // frame still gives one shot.
    _currentDelay = 0;
  }
}

void PlayerShooter::Shoot() {
  const Engine::Vector3 muzzle = _startingShooterTransform->GetTransform().Position();
  if (Engine::ParticleSystem* effect = shootEffect.Get()) effect->Play();
  _haptics->PlayHapticImpact(Vexmoor::Native::HapticImpactType::Medium);
  if (Feedback::FeedbackPlayer* feedback = shootFeedback.Get()) feedback->Play();
  _soundManager->SpawnRandomPitch(shootClip, muzzle);

  const Engine::SceneObject& bullet = shootableTemplate->Root();
  const float speed = shootSpeedStat->StatValue();
  const float distance = shootDistanceStat->StatValue();
  // Copied: a muzzle's shot may run code that changes the list.
  const std::vector<Engine::Ref<Shooter>> shooters = _activeShooters;
  // Get() is tested for each muzzle, since an earlier one's shot may have led to its destruction.
  for (const auto& shooter : shooters) {
    if (Shooter* alive = shooter.Get()) alive->Shoot(bullet, Engine::Vector3(0, -1, 0), speed, distance, _shotType);
  }

  // With recoilVelocity 5 and a minimum of 2, the kick needs a vertical speed of -3 or lower: at
  // -4 the sum is 1 and it applies, at -2 the sum is 3 and it does not.
  SkarvMover& mover = *Mover;
  // No kick while an earlier one (or a drone's knockback) still waits in the mover.
  if (mover.InternalVelocityAdd().y <= 0 &&
      mover.CurrentVelocity().y + recoilVelocity <= minimumFallVelocityToAddRecoil) {
    mover.Motor->ForceUnground(0.1f);
    mover.AddVelocity(Engine::Vector3(0, recoilVelocity, 0));
  }
}

// Both new muzzles come from the starting one, not from the active ones, so a second call again
// leaves two at the same offsets instead of doubling or spreading them.
void PlayerShooter::SetDualShot() {
  Shooter& right = CreateShooter();
  Shooter& left = CreateShooter();
  for (const auto& shooter : _activeShooters) {
    if (Shooter* alive = shooter.Get()) App().Destroy(alive->GetSceneObject());
  }
  _activeShooters.clear();
  right.GetTransform().Translate(Engine::Vector3(dualShotGap, 0, 0), true);
  left.GetTransform().Translate(Engine::Vector3(-dualShotGap, 0, 0), true);
  _activeShooters.emplace_back(right);
  _activeShooters.emplace_back(left);
}

// The caller must add the copy to _activeShooters, or it never fires.
Shooter& PlayerShooter::CreateShooter() {
  Engine::SceneObject& starting = startingShooter->GetSceneObject();
  Engine::SceneObject& copy =
      App().Instantiate(starting, starting.GetTransform().Position(), Engine::Math::Identity(), starting.Parent());
  return *copy.GetComponent<Shooter>();
}

}  // namespace Skarvel::Player
