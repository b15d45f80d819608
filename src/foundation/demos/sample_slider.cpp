/*
 * Maps a drag on the track to a value between the limits and shows it through the handle's anchors
 * and the fill amount. OnFrame keeps the transform and rect found at the press, and while the drag
 * lasts it hands SetValue the matching value. OnLoaded shows the starting value without running
 * the calls.
 */
#include "foundation/demos/sample_slider.h"

#include <algorithm>
#include <cmath>

#include "engine/device/pointer.h"
#include "engine/scene/application.h"
#include "engine/ui/graphic.h"
#include "engine/ui/ui_system.h"

namespace Vexmoor::Utils::Samples {

void SampleSlider::OnLoaded() {
  if (!track) track = GetComponent<Engine::Graphic>();
  // std::clamp needs a low bound that is not above the high one, so the limits are ordered first;
  // minValue may exceed maxValue.
  value = std::clamp(value, std::min(minValue, maxValue), std::max(minValue, maxValue));
  ShowValue();
}

void SampleSlider::SetValue(float newValue) {
  newValue = std::clamp(newValue, std::min(minValue, maxValue), std::max(minValue, maxValue));
  if (newValue == value) return;
  value = newValue;
  ShowValue();
  for (Engine::ButtonCall call : onValueChanged) {
    call.argument.value = value;
    call.Run(DebugName());
  }
}

void SampleSlider::ShowValue() const {
  // Limits 10 and 20 with value 15 give 0.5; equal limits would divide by zero.
  const float fraction = maxValue != minValue ? (value - minValue) / (maxValue - minValue) : 0.0f;
  if (Engine::RectTransform* moved = handle.Get()) {
    moved->anchorMin.x = fraction;
    moved->anchorMax.x = fraction;
  }
  if (Engine::UiImage* filled = fill.Get()) filled->fillAmount = fraction;
}

void SampleSlider::OnFrame() {
  const Engine::Pointer& pointer = App().GetPointer();
  if (pointer.WentDown()) {
    _dragging = false;
    const std::optional<Engine::UiElement> pressed =
        App().Service<Engine::UiSystem>().ElementAt(pointer.PressPosition());
    if (pressed && pressed->interactable && pressed->graphic == track.Get()) {
      _dragging = true;
      _toScreen = pressed->toWorld;
      _rect = pressed->rect;
    }
  }
  if (!_dragging) return;
  // The point of the track's plane under the pointer: solves toScreen * (x, y, 0, 1) = (pointer, any z).
  const float a = _toScreen[0][0], b = _toScreen[1][0], c = _toScreen[0][1], d = _toScreen[1][1];
  const float determinant = a * d - b * c;
  if (std::abs(determinant) > 1e-12f && _rect.size.x > 0) {
    const Engine::Vector2 offset = pointer.Position() - Engine::Vector2(_toScreen[3][0], _toScreen[3][1]);
    const float x = (d * offset.x - b * offset.y) / determinant;
    SetValue(minValue + (maxValue - minValue) * std::clamp((x - _rect.min.x) / _rect.size.x, 0.0f, 1.0f));
  }
  // Tested last, so that the frame of the release still sets the value.
  if (!pointer.IsDown()) _dragging = false;
}

}  // namespace Vexmoor::Utils::Samples
