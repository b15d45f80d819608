#pragma once
/// LerpCurveSamples: shows the easing curves by moving an object up and down along the chosen one for ever, one
/// second a pass; choosing another curve starts it afresh.
#include <array>
#include <string_view>
#include <utility>

#include "engine/scene/component.h"
#include "engine/scene/scene_object.h"
#include "modules/reactive/reactive_property.h"
#include "modules/reactive/subscription.h"

namespace Vexmoor::Utils::Samples {

enum class LerpCurvesEnum {
  Bounce = 0,
  EaseInOut = 1,
  DelayedEaseOut = 2,
  EaseOut = 3,
  EaseIn = 4,
  PingPong = 5,
  Feed = 6
};

/// The curve to show, as content and buttons set it; subscribers hear the value it holds first.
using LerpCurvesReactiveProperty = Reactive::ReactiveProperty<LerpCurvesEnum>;

}  // namespace Vexmoor::Utils::Samples

namespace Engine {
template <>
struct EnumNames<Vexmoor::Utils::Samples::LerpCurvesEnum> {
  using E = Vexmoor::Utils::Samples::LerpCurvesEnum;
  static constexpr std::array<std::pair<E, std::string_view>, 7> values{{{E::Bounce, "Bounce"},
                                                                         {E::EaseInOut, "EaseInOut"},
                                                                         {E::DelayedEaseOut, "DelayedEaseOut"},
                                                                         {E::EaseOut, "EaseOut"},
                                                                         {E::EaseIn, "EaseIn"},
                                                                         {E::PingPong, "PingPong"},
                                                                         {E::Feed, "Feed"}}};
};
}  // namespace Engine

namespace Vexmoor::Utils::Samples {

class LerpCurveSamples : public Engine::Component {
 public:
  static void Describe(Engine::Type<LerpCurveSamples>& type) {
    type.Field("_debugObject", &LerpCurveSamples::_debugObject)
        .Field("_lerpCurve", &LerpCurveSamples::_lerpCurve)
        .Field("_startHeight", &LerpCurveSamples::_startHeight)
        .Field("_speed", &LerpCurveSamples::_speed)
        .Action("ChooseCurve", &LerpCurveSamples::ChooseCurve);
  }

  /// Sets the curve shown, as a button of the demo does.
  void ChooseCurve(LerpCurvesEnum curve) { _lerpCurve.SetValue(curve); }

 private:
  void OnStart() override;
  void Show(LerpCurvesEnum curve);

  Engine::Ref<Engine::SceneObject> _debugObject;
  LerpCurvesReactiveProperty _lerpCurve;
  float _startHeight = -3;  ///< World height at the curve's 0.
  float _speed = 2;         ///< World units from the curve's 0 to its 1.
  /// The running tween, ended before another starts.
  Reactive::Subscription _disposable;
};

}  // namespace Vexmoor::Utils::Samples
