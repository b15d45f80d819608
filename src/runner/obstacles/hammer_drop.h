#pragma once
/// HammerDrop: a runner obstacle that rises from the ground regaining its shape and slams back down squashed,
/// endlessly, from a random moment in its first second.
#include "engine/core/math.h"
#include "engine/scene/component.h"
#include "modules/tween/ease.h"

namespace Engine {
class SceneObject;
}

namespace Runner::Core {

class HammerDrop final : public Engine::Component {
 public:
  static void Describe(Engine::Type<HammerDrop>& type);

  /// What moves; it stands squashed on the ground where the animation starts.
  Engine::Ref<Engine::SceneObject> hammer;
  /// How far it rises along its own up direction, in world units.
  float dropHeightFromNormal = 3;
  float dropTime = 0.5f;  ///< Seconds of one rise or one fall.
  Tweening::Ease dropEase = Tweening::Ease::InSine;
  bool autoStart = true;

  /// Starts the loop from where the hammer is now; a second call adds a second loop on top of the first.
  void StartAnimation();

 private:
  void OnStart() override;
};

}  // namespace Runner::Core
