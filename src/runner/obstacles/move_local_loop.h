#pragma once
/// MoveLocalLoop: a runner obstacle that slides from side to side in its local x, endlessly, from a random moment.
#include "engine/scene/component.h"
#include "modules/tween/ease.h"

namespace Engine {
class SceneObject;
}

namespace Runner::Core {

class MoveLocalLoop final : public Engine::Component {
 public:
  static void Describe(Engine::Type<MoveLocalLoop>& type);

  Engine::Ref<Engine::SceneObject> target;
  /// It slides between minus and plus this, in local x.
  float xDistanceFromCenter = 2;
  float moveDuration = 1;  ///< Seconds of one slide across.
  Tweening::Ease moveEase = Tweening::Ease::Linear;
  bool autoMove = true;

  /// Puts the target at the left end, at this object's local height and depth, and starts the slide after a
  /// random wait of up to one slide.
  void StartAnimation();

 private:
  void OnStart() override;
};

}  // namespace Runner::Core
