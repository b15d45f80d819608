/*
 * Keeps the value asked for apart from the fill the image shows, and lets a tween close the gap. A
 * new request kills the running glide first, so that an old one cannot go on writing the fill.
 */
#include "modules/views/progress_indicator.h"

#include "modules/views/ui_tweens.h"

namespace Views {

void ProgressIndicator::Describe(Engine::Type<ProgressIndicator>& type) {
  type.Field("fill", &ProgressIndicator::fill)
      .Field("duration", &ProgressIndicator::duration)
      .Field("ease", &ProgressIndicator::ease)
      .Action("SetValue", &ProgressIndicator::SetValue)
      .Action("SetValueInstantly", &ProgressIndicator::SetValueInstantly);
}

Engine::UiImage* ProgressIndicator::Target() const {
  if (Engine::UiImage* image = fill.Get()) return image;
  return GetComponent<Engine::UiImage>();
}

// Takes the starting value from the image as authored: a fill of 0.4 makes Value() 0.4 before
// anything is set.
void ProgressIndicator::OnCreate() {
  if (Engine::UiImage* image = Target()) _value = Engine::Math::Clamp01(image->fillAmount);
}

float ProgressIndicator::ShownValue() const {
  const Engine::UiImage* image = Target();
  return image != nullptr ? image->fillAmount : _value;
}

void ProgressIndicator::SetValueInstantly(float value) {
  _glide.Kill();
  _value = Engine::Math::Clamp01(value);
  if (Engine::UiImage* image = Target()) image->fillAmount = _value;
}

void ProgressIndicator::SetValue(float value) {
  Engine::UiImage* image = Target();
  // Negated rather than written as duration <= 0, so that a NaN duration jumps too.
  if (image == nullptr || !(duration > 0)) {
    SetValueInstantly(value);
    return;
  }
  _glide.Kill();
  _value = Engine::Math::Clamp01(value);
  _glide = Views::Fill(*image, _value, duration).SetEase(ease);
}

}  // namespace Views
