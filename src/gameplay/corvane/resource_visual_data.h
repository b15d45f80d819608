#pragma once
/// Corvane's ResourceVisualData: the looks of one variation of a plant, ordered by growth.
#include <vector>

#include "engine/scene/assets.h"

namespace Corvane::Resource {

class ResourceVisualData final : public Engine::Asset {
 public:
  static void Describe(Engine::Type<ResourceVisualData>& type) {
    type.Field("resourceVisuals", &ResourceVisualData::resourceVisuals);
  }

  std::vector<Engine::Ref<Engine::Template>> resourceVisuals;

  /// The look for a growth fraction: 0 gives the first, 1 and above the last, below 0 the first; none when there
  /// are none.
  Engine::Ref<Engine::Template> GetVisual(float value) const;
};

}  // namespace Corvane::Resource
