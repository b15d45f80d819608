/*
 * Copies the damageable's health fill into an image, once at start and then on each health change.
 */
#include "gameplay/player/player_view.h"

namespace Skarvel::Player {

void PlayerView::Describe(Engine::Type<PlayerView>& type) {
  type.Field("damageable", &PlayerView::damageable).Field("healthImage", &PlayerView::healthImage);
}

void PlayerView::OnEnable() { damageable->OnHealthModify.Add(this, &PlayerView::ShowFill); }

void PlayerView::OnDisable() {
  if (damageable) damageable->OnHealthModify.Remove(this, &PlayerView::ShowFill);
}

// OnHealthModify reports changes only, so the starting fill has to be read directly.
void PlayerView::OnStart() { ShowFill(damageable->HealthFill()); }

void PlayerView::ShowFill(float fill) { healthImage->fillAmount = fill; }

}  // namespace Skarvel::Player
