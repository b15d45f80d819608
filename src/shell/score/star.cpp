/*
 * Empties the fill at start, then FillStar runs the fill and a scale punch side by side;
 * completeEvent waits for the fill, not the punch.
 */
#include "shell/score/star.h"

#include "modules/tween/tweens.h"
#include "modules/views/ui_tweens.h"

namespace Ostwick {

void Star::Describe(Engine::Type<Star>& type) {
  type.Field("starGap", &Star::starGap).Field("starFill", &Star::starFill);
}

void Star::OnStart() { starFill->fillAmount = 0; }

void Star::FillStar(float timeToFill, std::function<void()> completeEvent) {
  Views::Fill(*starFill, 1, timeToFill).OnComplete(std::move(completeEvent));
  Tweening::PunchScale(*starFill, Engine::Vector3(0.2f), 0.5f, 10, 1);
}

}  // namespace Ostwick
