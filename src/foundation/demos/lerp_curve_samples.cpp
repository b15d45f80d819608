/*
 * Turns the chosen curve into a tween that sets the debug object's height. OnStart subscribes to
 * the curve property, and each value it reports runs Show, which replaces the tween held in
 * _disposable.
 */
#include "foundation/demos/lerp_curve_samples.h"

#include "foundation/utils/custom_observable.h"
#include "foundation/utils/lerp_curves.h"

namespace Vexmoor::Utils::Samples {

void LerpCurveSamples::OnStart() {
  _lerpCurve.Subscribe(*this, [this](LerpCurvesEnum curve) { Show(curve); });
}

void LerpCurveSamples::Show(LerpCurvesEnum curve) {
  // Comes before the switch, so that Feed, which returns early, still ends the running tween.
  _disposable.Dispose();
  Curve stream;
  Curve height = [](float v) { return v; };
  switch (curve) {
    case LerpCurvesEnum::EaseInOut: stream = LerpCurves::EaseInOut(2); break;
    case LerpCurvesEnum::DelayedEaseOut: stream = LerpCurves::DelayedEaseOut(0.3f, 1, 2); break;
    case LerpCurvesEnum::EaseOut:
      stream = LerpCurves::EaseOut(1, 1, 2);
      height = stream;
      break;
    case LerpCurvesEnum::EaseIn:
      stream = LerpCurves::EaseIn(1, 1, 2);
      height = stream;
      break;
    case LerpCurvesEnum::PingPong:
      stream = [](float v) { return v; };
      height = LerpCurves::PingPong();
      break;
    case LerpCurvesEnum::Feed: return;
    default: stream = LerpCurves::Bounce(2); break;
  }
  _disposable = CustomObservable::Tween01(stream, true).Subscribe(*this, [this, height](float v) {
    // With the defaults, a height of 0.5 gives y = -3 + 2 * 0.5 = -2.
    _debugObject->GetTransform().SetPosition({0, _startHeight + _speed * height(v), 0});
  });
}

}  // namespace Vexmoor::Utils::Samples
