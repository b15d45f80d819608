#pragma once
/// ProgressIndicator: shows a value from 0 to 1 as a filled image, a bar or a radial fill, gliding to each new value.
#include "engine/scene/component.h"
#include "engine/ui/ui_image.h"
#include "modules/tween/ease.h"
#include "modules/tween/tween.h"

namespace Views {

class ProgressIndicator : public Engine::Component {
 public:
  static void Describe(Engine::Type<ProgressIndicator>& type);

  /// The filled image; the first image of its object when content names none.
  Engine::Ref<Engine::UiImage> fill;
  /// Seconds the fill takes to reach a new value; 0 jumps.
  float duration = 0.25f;
  Tweening::Ease ease = Tweening::Ease::OutQuad;

  /// The value asked for, held to 0 to 1; the fill reaches it over duration.
  void SetValue(float value);
  void SetValueInstantly(float value);
  float Value() const { return _value; }
  /// What the fill shows now.
  float ShownValue() const;

 private:
  Engine::UiImage* Target() const;
  void OnCreate() override;

  float _value = 0;
  Tweening::Tween _glide;
};

}  // namespace Views
