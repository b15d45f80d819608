#pragma once
/// ScaleLoop: pulses its object's scale to a size and back for as long as the object lives.
#include "engine/core/math.h"
#include "engine/scene/component.h"
#include "modules/tween/ease.h"

namespace ArcadeIdle::Helper {

class ScaleLoop final : public Engine::Component {
 public:
  static void Describe(Engine::Type<ScaleLoop>& type);

  Engine::Vector3 toScale{1, 1, 1};
  /// Seconds of one way.
  float duration = 0.5f;
  Tweening::Ease ease = Tweening::Ease::Linear;

 private:
  void OnStart() override;
};

}  // namespace ArcadeIdle::Helper
