/*
 * Shows an indicator for the length of one fill tween: starting it activates parent, and the
 * tween's completion deactivates it again. Both ShowInteraction overloads end in the one with the
 * flag.
 */
#include "arcade_idle/ui/interaction_ui.h"

#include "modules/tween/tweens.h"
#include "modules/views/ui_tweens.h"

namespace ArcadeIdle::Player {

void InteractionUI::Describe(Engine::Type<InteractionUI>& type) {
  type.Field("parent", &InteractionUI::parent)
      .Field("defaultInteraction", &InteractionUI::defaultInteraction)
      .Field("iconImg", &InteractionUI::iconImg)
      .Field("fillImg", &InteractionUI::fillImg);
}

void InteractionUI::OnStart() { HideInteraction(); }

void InteractionUI::HideInteraction() { parent->SetActive(false); }

void InteractionUI::ShowInteraction(float duration, bool defaultSprite) {
  if (defaultSprite) iconImg->sprite = defaultInteraction;
  parent->SetActive(true);
  Engine::UiImage& fill = *fillImg;
  fill.fillAmount = 0;
  // An earlier run's tween must go first, or its completion would hide the indicator during the
  // new run.
  Tweening::Kill(fill);
  Views::Fill(fill, 1, duration).SetOwner(*this).OnComplete([this] { HideInteraction(); });
}

void InteractionUI::ShowInteraction(float duration, Engine::Texture& interactionSprite) {
  // The icon is set here, and the false below keeps defaultInteraction from replacing it.
  iconImg->sprite = interactionSprite;
  ShowInteraction(duration, false);
}

}  // namespace ArcadeIdle::Player
