#include "arcade_idle/resource/resource_visual_data.h"

#include <algorithm>
#include <cmath>

namespace ArcadeIdle::Resource {

Engine::Ref<Engine::Template> ResourceVisualData::GetVisual(float value) const {
  if (resourceVisuals.empty()) return {};
  const float last = static_cast<float>(resourceVisuals.size() - 1);
  // Clamped before converting, since a float beyond the range of an index (or NaN, which counts as the first)
  // has no integer.
  const float index = std::floor(static_cast<float>(resourceVisuals.size()) * value);
  const float clamped = std::isnan(index) ? 0.0f : std::clamp(index, 0.0f, last);
  return resourceVisuals[static_cast<std::size_t>(clamped)];
}

}  // namespace ArcadeIdle::Resource
