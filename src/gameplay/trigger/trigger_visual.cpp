/*
 * Fills a gate's widgets in one call; the caller says whether the gate is positive, and that picks
 * both the colour and the text prefix.
 */
#include "gameplay/trigger/trigger_visual.h"

namespace Skarvel::Trigger {

void TriggerVisual::Describe(Engine::Type<TriggerVisual>& type) {
  type.Field("backgroundImg", &TriggerVisual::backgroundImg)
      .Field("previewImg", &TriggerVisual::previewImg)
      .Field("labelText", &TriggerVisual::labelText)
      .Field("amountText", &TriggerVisual::amountText)
      .Field("positiveColor", &TriggerVisual::positiveColor)
      .Field("negativeColor", &TriggerVisual::negativeColor);
}

void TriggerVisual::SetView(bool isPositive, const std::string& label, int amount,
                            Engine::Ref<Engine::Texture> previewSprite) {
  labelText->text = label;
  previewImg->sprite = std::move(previewSprite);
  backgroundImg->color = isPositive ? positiveColor : negativeColor;
  // std::to_string writes a minus but no plus, so the positive case adds its own: 5 reads "+5" and
  // -3 reads "-3".
  amountText->text = isPositive ? "+" + std::to_string(amount) : std::to_string(amount);
}

}  // namespace Skarvel::Trigger
