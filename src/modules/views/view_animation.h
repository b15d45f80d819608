#pragma once
/// ViewAnimation: how a view comes in or goes out: a fade, a scale and a slide, any of them, over one duration
/// with one ease. A show animation runs from the pose it describes to the view at rest; a hide animation from the
/// view as it is to that pose.
#include "engine/core/math.h"
#include "engine/scene/type.h"
#include "modules/tween/ease.h"

namespace Views {

/// Where a view is, as a change from its rest: alpha, a factor of its scale and an offset of its position.
struct ViewPose {
  float alpha = 1;
  float scale = 1;
  Engine::Vector2 offset{0, 0};  ///< Canvas units in its parent's space.

  static ViewPose Between(const ViewPose& from, const ViewPose& to, float t);
};

struct ViewAnimation {
  static void Describe(Engine::Type<ViewAnimation>& type);

  float duration = 0.25f;  ///< Seconds.
  float delay = 0;         ///< Seconds before it starts.
  Tweening::Ease ease = Tweening::Ease::OutQuad;
  /// Fades between transparent and opaque.
  bool fade = true;
  /// Scales between scaleFrom and the rest scale.
  bool scale = false;
  float scaleFrom = 0.8f;
  /// Moves between slideFrom (an offset from the rest position) and the rest position.
  bool slide = false;
  Engine::Vector2 slideFrom{0, -200};

  /// The pose away from rest that this animation describes.
  ViewPose Away() const;
};

}  // namespace Views
