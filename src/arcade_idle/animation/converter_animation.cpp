/*
 * Plays a machine's three steps as tweens on its parts, each step handing its callback to the
 * tween that ends it. The steps share the drawer's closed position, which InputAnimation stores
 * and ProcessAnimation reads, so input has to run before processing. OutputAnimation touches only
 * the cover and depends on neither.
 */
#include "arcade_idle/animation/converter_animation.h"

#include <utility>

#include "engine/scene/transform.h"
#include "modules/reactive/timers.h"
#include "modules/tween/tweens.h"

namespace Project::Scripts::Project::Generic {

using Engine::Vector3;

void ConverterAnimation::Describe(Engine::Type<ConverterAnimation>& type) {
  type.Base<MachineAnimationBase>()
      .Inject(&ConverterAnimation::_soundManager)
      .Field("convertSound", &ConverterAnimation::convertSound)
      .Field("root", &ConverterAnimation::root)
      .Field("bottomDrawer", &ConverterAnimation::bottomDrawer)
      .Field("topCover", &ConverterAnimation::topCover);
}

void ConverterAnimation::InputAnimation(std::function<void()> onComplete) {
  // Read before the tween moves the drawer. The drawer must be closed on entry, because whatever z
  // it has now is where ProcessAnimation will send it back to.
  _closedDrawerZ = bottomDrawer->GetTransform().LocalPosition().z;
  Tweening::MoveLocalZ(*bottomDrawer, 0.3f, 0.5f)
      .SetEase(Tweening::Ease::OutBounce)
      .SetOwner(*this)
      .OnComplete(std::move(onComplete));
}

void ConverterAnimation::ProcessAnimation(std::function<void()> onComplete) {
  _soundManager->Spawn(convertSound, GetTransform().Position(), 0.75f, 1);
  Tweening::MoveLocalZ(*bottomDrawer, _closedDrawerZ, 0.5f);
  const Vector3 scale = root->GetTransform().LocalScale();
  Engine::Ref<Engine::SceneObject> body = root;
  // The 0.5 s delay lets the drawer finish closing before the body pulses. Two passes of 0.15 s,
  // out and back, then bring the callback to 0.5 + 0.3 = 0.8 s.
  Tweening::Scale(*root, scale * 1.2f, 0.15f)
      .SetDelay(0.5f)
      .SetEase(Tweening::Ease::OutBounce)
      .SetLoops(2, Tweening::LoopType::Yoyo)
      .SetOwner(*this)
      .OnComplete([body, scale, onComplete = std::move(onComplete)] {
        Tweening::Scale(*body, scale, 0.15f);
        // The callback must hold a function, since calling an empty std::function throws
        // std::bad_function_call.
        onComplete();
      });
}

void ConverterAnimation::OutputAnimation(std::function<void()> onComplete) {
  Tweening::Rotate(*topCover, Vector3(-135, 0, 0), 0.35f)
      .SetEase(Tweening::Ease::OutBounce)
      .SetOwner(*this)
      .OnComplete(std::move(onComplete));
  Engine::Ref<Engine::SceneObject> cover = topCover;
  // The timer starts together with the flip, so the cover rests open for about 2 - 0.35 = 1.65 s
  // after onComplete. The reference is tested because the cover may be gone by then.
  Reactive::Timer(2).Subscribe(*this, [cover] {
    if (cover) cover->GetTransform().SetLocalRotation(Engine::Quaternion(1, 0, 0, 0));
  });
}

}  // namespace Project::Scripts::Project::Generic
