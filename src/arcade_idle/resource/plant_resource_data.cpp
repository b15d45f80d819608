/*
 * Picks a plant's look in two steps: the variation selects a visual set, and that set turns the
 * growth value into a template.
 */
#include "arcade_idle/resource/plant_resource_data.h"

#include <stdexcept>
#include <string>

namespace ArcadeIdle::Resource {

Engine::Ref<Engine::Template> PlantResourceData::GetVisual(float value, int variation) const {
  if (resourceVisuals.empty()) return {};
  if (variation < 0 || static_cast<std::size_t>(variation) >= resourceVisuals.size()) {
    throw std::out_of_range(DebugName() + ": no visual set " + std::to_string(variation));
  }
  const Engine::Ref<ResourceVisualData>& visuals = resourceVisuals[static_cast<std::size_t>(variation)];
  // An unset slot in the list gives no visual instead of an error.
  return visuals ? visuals->GetVisual(value) : Engine::Ref<Engine::Template>();
}

}  // namespace ArcadeIdle::Resource
