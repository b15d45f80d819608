#pragma once
/// TriggerVisual: the face of a gate: what it gives, how much, and whether that is good or bad.
#include <string>

#include "engine/graphics/color_field.h"
#include "engine/graphics/texture.h"
#include "engine/scene/component.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_image.h"

namespace Skarvel::Trigger {

class TriggerVisual final : public Engine::Component {
 public:
  static void Describe(Engine::Type<TriggerVisual>& type);

  Engine::Ref<Engine::UiImage> backgroundImg;
  Engine::Ref<Engine::UiImage> previewImg;
  Engine::Ref<Engine::Text> labelText;
  Engine::Ref<Engine::Text> amountText;
  Engine::Color positiveColor{0.2f, 0.8f, 0.3f, 1};
  Engine::Color negativeColor{0.9f, 0.2f, 0.2f, 1};

  /// A positive gate reads "+amount" on the positive colour; a negative one its amount as it is, minus included.
  void SetView(bool isPositive, const std::string& label, int amount, Engine::Ref<Engine::Texture> previewSprite);
};

}  // namespace Skarvel::Trigger
