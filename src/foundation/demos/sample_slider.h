#pragma once
/// SampleSlider: a horizontal slider for the demo scenes. Pressing its track and dragging sets its value from
/// where the pointer is across the track, moves its handle and fill, and runs its calls with the value as their
/// argument whenever it changes.
#include <vector>

#include "engine/core/math.h"
#include "engine/scene/component.h"
#include "engine/ui/button_call.h"
#include "engine/ui/rect.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_image.h"

namespace Vexmoor::Utils::Samples {

class SampleSlider : public Engine::Component {
 public:
  static void Describe(Engine::Type<SampleSlider>& type) {
    type.Field("track", &SampleSlider::track)
        .Field("handle", &SampleSlider::handle)
        .Field("fill", &SampleSlider::fill)
        .Field("minValue", &SampleSlider::minValue)
        .Field("maxValue", &SampleSlider::maxValue)
        .Field("value", &SampleSlider::value)
        .Field("onValueChanged", &SampleSlider::onValueChanged);
  }

  /// The graphic that takes the press; its rect spans the values.
  Engine::Ref<Engine::Graphic> track;
  /// Child of the track, anchored at the fraction of the value across it.
  Engine::Ref<Engine::RectTransform> handle;
  /// A filled image whose amount is that fraction; may be absent.
  Engine::Ref<Engine::UiImage> fill;
  float minValue = 0;
  float maxValue = 1;
  float value = 0;
  /// Each runs with value in place of its own argument.
  std::vector<Engine::ButtonCall> onValueChanged;

  /// Clamps value into the range, shows it, and runs the calls when it changed.
  void SetValue(float newValue);

 private:
  void OnLoaded() override;
  void OnFrame() override;
  void ShowValue() const;

  bool _dragging = false;
  // The track as the press found it: its plane to screen pixels, and its rect in that plane.
  Engine::Matrix4 _toScreen{1};
  Engine::Rect _rect;
};

}  // namespace Vexmoor::Utils::Samples
