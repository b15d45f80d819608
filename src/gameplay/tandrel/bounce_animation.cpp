/*
 * Starts one endless tween on local y at scene start, from 0 to moveDist and back.
 */
#include "gameplay/tandrel/bounce_animation.h"

#include "engine/scene/application.h"
#include "modules/tween/tweens.h"

namespace Tandrel::Generic {

void BounceAnimation::Describe(Engine::Type<BounceAnimation>& type) {
  type.Field("moveDist", &BounceAnimation::moveDist)
      .Field("duration", &BounceAnimation::duration)
      .Field("moveEase", &BounceAnimation::moveEase);
}

void BounceAnimation::OnStart() {
  GetTransform().SetLocalPosition({0, 0, 0});
  Tweening::Tween tween = Tweening::MoveLocalY(*this, moveDist, duration);
  if (moveEase) tween.SetEase(*moveEase);
  // Yoyo runs each second loop backwards, so a duration of 0.2 makes a full bob of 0.4 seconds.
  tween.SetLoops(-1, Tweening::LoopType::Yoyo).SetDelay(App().GetRandom().Range(0.0f, 0.2f));
}

}  // namespace Tandrel::Generic
