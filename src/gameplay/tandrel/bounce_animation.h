#pragma once
/// BounceAnimation: bobs its object up and down in its parent's space without end, from a random moment so that
/// neighbours do not bob together. Made for UI elements: the distance is in the parent's units (canvas pixels).
#include <optional>

#include "engine/scene/component.h"
#include "modules/tween/ease.h"

namespace Tandrel::Generic {

class BounceAnimation final : public Engine::Component {
 public:
  static void Describe(Engine::Type<BounceAnimation>& type);

  float moveDist = 100;
  /// Seconds of one way up or down.
  float duration = 0.2f;
  /// The tween engine's default when left unset.
  std::optional<Tweening::Ease> moveEase;

 private:
  void OnStart() override;
};

}  // namespace Tandrel::Generic
