/*
 * Recolours one renderer once at the start and another on every tick of a repeating timer, logging
 * each new colour. The timer's subscription is tied to the component, and both renderers are
 * looked up by index when they are needed.
 */
#include "foundation/demos/color_samples.h"

#include <string>

#include "engine/core/log.h"
#include "engine/scene/application.h"
#include "foundation/demos/demo_text.h"
#include "foundation/utils/cast_extensions.h"
#include "foundation/utils/color_extensions.h"
#include "foundation/utils/hsv_color.h"
#include "foundation/utils/random_utils.h"
#include "foundation/utils/scene_object_extensions.h"
#include "modules/reactive/timers.h"

namespace Vexmoor::Utils::Samples {

void ColorSamples::OnStart() {
  // Ends with this component.
  Reactive::Interval(1).Subscribe(*this, [this] { FlipChannel(); });

  // On a hue circle from 0 to 1, 0.2 is 72 degrees: a yellow-green at full saturation and value.
  const HSVColor hsv{0.2f, 1, 1, 1};
  const Engine::Color rgb = ColorExtensions::ToRGB(hsv);
  Engine::Log::Info("Color Sample: set color {} to material as color {}", std::string(hsv), ColorText(rgb));
  // at() throws when the list holds fewer than two renderers.
  SceneObjectExtensions::Recolor(*_meshRenderers.at(1), rgb);
}

void ColorSamples::FlipChannel() {
  Engine::Material& material = _meshRenderers.at(0)->GetMaterial();
  const int channel = App().GetRandom().Range(0, 3);
  const auto bit = static_cast<float>(CastExtensions::ToInt(RandomUtils::CoinFlip()));
  // A copy: the material changes only through SetMainColor at the end.
  Engine::Color color = material.GetMainColor();
  const char* text = "Color Sample: coin flip R channel, quad1 new color ";
  if (channel == 1) {
    color = ColorExtensions::G(color, bit);
    text = "Color Sample: coin flip G channel, quad1 new color ";
  } else if (channel == 2) {
    // Channel 1 is green and 2 is blue; any other value, 0 included, falls through to red.
    color = ColorExtensions::B(color, bit);
    text = "Color Sample: coin flip B channel, quad1 new color ";
  } else {
    color = ColorExtensions::R(color, bit);
  }
  Engine::Log::Info("{}{}", text, ColorText(color));
  material.SetMainColor(color);
}

}  // namespace Vexmoor::Utils::Samples
