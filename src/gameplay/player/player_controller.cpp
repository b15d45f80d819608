/*
 * While enabled, the component listens to two sources: the signal bus for enemy kills and level
 * failures, and the damageable for hits and death. The handlers keep no game state of their own
 * and pass each event on to the injected managers. OnDie only reports the failure to the level
 * manager; the reload hangs on LevelFailSignal instead, so any sender of that signal starts it.
 * The one thing held between calls is the pending restart timer.
 */
#include "gameplay/player/player_controller.h"

#include <string>

#include "engine/scene/scene_object.h"
#include "modules/reactive/timers.h"
#include "shell/signals/shell_signals.h"

namespace Skarvel::Player {

void PlayerController::Describe(Engine::Type<PlayerController>& type) {
  type.Field("bonusResource", &PlayerController::bonusResource)
      .Field("damageable", &PlayerController::damageable)
      .Field("healthReduceFb", &PlayerController::healthReduceFb)
      .Field("hurtClip", &PlayerController::hurtClip)
      .Field("shouldRestartFast", &PlayerController::shouldRestartFast)
      .Field("respawnOnFailAfter", &PlayerController::respawnOnFailAfter)
      .Inject(&PlayerController::_signal)
      .Inject(&PlayerController::_storageManager)
      .Inject(&PlayerController::_playerStorage)
      .Inject(&PlayerController::_floatingSpawner)
      .Inject(&PlayerController::_soundManager)
      .Inject(&PlayerController::_hapticsManager)
      .Inject(&PlayerController::_levelManager);
}

void PlayerController::OnEnable() {
  _signal->Subscribe<Global::SkarvelSignals::EnemyKillSignal>(this, &PlayerController::OnEnemyKill);
  _signal->Subscribe<Ostwick::LevelFailSignal>(this, &PlayerController::OnLevelFail);
  damageable->OnDie.Add(this, &PlayerController::OnDie);
  damageable->OnHealthModify.Add(this, &PlayerController::OnHealthModify);
}

void PlayerController::OnDisable() {
  _signal->Unsubscribe<Global::SkarvelSignals::EnemyKillSignal>(this, &PlayerController::OnEnemyKill);
  _signal->Unsubscribe<Ostwick::LevelFailSignal>(this, &PlayerController::OnLevelFail);
  // OnEnable needs damageable to be set, but by the time of disabling the reference may be empty,
  // and then there is no event left to leave.
  if (damageable) {
    damageable->OnDie.Remove(this, &PlayerController::OnDie);
    damageable->OnHealthModify.Remove(this, &PlayerController::OnHealthModify);
  }
}

void PlayerController::OnEnemyKill(const Global::SkarvelSignals::EnemyKillSignal& signal) {
  _storageManager->AddScore(signal.ScoreBonus);
  _playerStorage->GainResource(*bonusResource, static_cast<float>(signal.ScoreBonus));
  // A signal may come without an enemy; the text then rises over the player. A ScoreBonus of 5
  // gives 5 points, 5 units of the resource and the text "+5", two units above the chosen spot.
  const Engine::Vector3 at = signal.Enemy ? signal.Enemy->GetTransform().Position() : GetTransform().Position();
  _floatingSpawner->Spawn(at + Engine::Vector3(0, 2, 0), "+" + std::to_string(signal.ScoreBonus),
                          bonusResource->unitPreviewSprite);
}

void PlayerController::OnHealthModify(float) {
  if (healthReduceFb) healthReduceFb->Play();
  _soundManager->SpawnRandomPitch(hurtClip, GetTransform().Position());
  _hapticsManager->PlayHapticImpact(Vexmoor::Native::HapticImpactType::Heavy);
}

void PlayerController::OnDie() { _levelManager->LevelFail(); }

void PlayerController::OnLevelFail() {
  if (!shouldRestartFast) return;
  // Drops a timer still running, so repeated failures lead to one reload, counted from the latest:
  // with a delay of 1, failures at 0 s and 0.4 s reload at 1.4 s.
  _restartObservable.Dispose();
  _restartObservable =
      Reactive::Timer(respawnOnFailAfter).Subscribe(*this, [this] { _signal->Fire<Ostwick::LevelLoadSameSignal>(); });
}

}  // namespace Skarvel::Player
