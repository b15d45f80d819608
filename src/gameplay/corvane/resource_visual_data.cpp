#include "gameplay/corvane/resource_visual_data.h"

#include <algorithm>
#include <cmath>

namespace Corvane::Resource {

Engine::Ref<Engine::Template> ResourceVisualData::GetVisual(float value) const {
  if (resourceVisuals.empty()) return {};
  const float count = static_cast<float>(resourceVisuals.size());
  // Clamped as a float first: a huge or NaN growth must not be converted to int out of range.
  const float index = std::clamp(std::floor(count * value), 0.0f, count - 1);
  return resourceVisuals[std::isnan(index) ? 0 : static_cast<std::size_t>(index)];
}

}  // namespace Corvane::Resource
