#pragma once
/// PendulumMotion: a runner obstacle that swings about its forward axis, endlessly.
#include "engine/scene/component.h"
#include "modules/tween/ease.h"
#include "modules/tween/tween_options.h"

namespace Engine {
class SceneObject;
}

namespace Runner::Core {

class PendulumMotion final : public Engine::Component {
 public:
  static void Describe(Engine::Type<PendulumMotion>& type);

  Engine::Ref<Engine::SceneObject> target;
  /// Degrees either side of hanging straight, meant to lie between 1 and 89.
  float oscillateBy = 0;
  float duration = 1;  ///< Seconds of one swing across.
  Tweening::Ease ease = Tweening::Ease::OutSine;
  bool autoStart = true;
  Tweening::RotateMode rotateMode = Tweening::RotateMode::Shortest;
  Tweening::LoopType loopType = Tweening::LoopType::Yoyo;

  /// Tilts the target to one side and starts the swing; it adds to other rotation tweens of the target.
  void StartAnimation();

 private:
  void OnStart() override;
};

}  // namespace Runner::Core
