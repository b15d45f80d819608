/*
 * Plays an effect and a sound when the damageable raises OnDie, and another pair when
 * LevelCompleteSignal arrives on the bus. Both subscriptions last from OnEnable to OnDisable, and
 * the two handlers share no state, so neither one blocks the other.
 */
#include "gameplay/player/player_end_feedbacks.h"

#include "shell/signals/shell_signals.h"

namespace Skarvel::Player {

void PlayerEndFeedbacks::Describe(Engine::Type<PlayerEndFeedbacks>& type) {
  type.Field("damageable", &PlayerEndFeedbacks::damageable)
      .Field("dieFb", &PlayerEndFeedbacks::dieFb)
      .Field("dieClip", &PlayerEndFeedbacks::dieClip)
      .Field("winFb", &PlayerEndFeedbacks::winFb)
      .Field("winClip", &PlayerEndFeedbacks::winClip)
      .Inject(&PlayerEndFeedbacks::_soundManager)
      .Inject(&PlayerEndFeedbacks::_signal);
}

void PlayerEndFeedbacks::OnEnable() {
  damageable->OnDie.Add(this, &PlayerEndFeedbacks::OnDie);
  _signal->Subscribe<Ostwick::GameSignals::LevelCompleteSignal>(this, &PlayerEndFeedbacks::OnLevelComplete);
}

void PlayerEndFeedbacks::OnDisable() {
  // The damageable may already be gone here, whereas OnEnable requires it.
  if (damageable) damageable->OnDie.Remove(this, &PlayerEndFeedbacks::OnDie);
  _signal->Unsubscribe<Ostwick::GameSignals::LevelCompleteSignal>(this, &PlayerEndFeedbacks::OnLevelComplete);
}

void PlayerEndFeedbacks::OnDie() {
  // Only the effect depends on dieFb being set; the sound is spawned either way.
  if (dieFb) dieFb->Play();
  _soundManager->Spawn(dieClip, GetTransform().Position(), 1, 1);
}

void PlayerEndFeedbacks::OnLevelComplete() {
  if (winFb) winFb->Play();
  _soundManager->Spawn(winClip, GetTransform().Position(), 1, 1);
}

}  // namespace Skarvel::Player
