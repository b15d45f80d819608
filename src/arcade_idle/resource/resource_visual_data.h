#pragma once
/// ResourceVisualData: the looks of one variation of a growing resource, from just planted to fully grown.
#include <vector>

#include "engine/core/ref.h"
#include "engine/scene/assets.h"

namespace ArcadeIdle::Resource {

class ResourceVisualData final : public Engine::Asset {
 public:
  static void Describe(Engine::Type<ResourceVisualData>& type) {
    type.Field("resourceVisuals", &ResourceVisualData::resourceVisuals);
  }

  /// Ordered by growth.
  std::vector<Engine::Ref<Engine::Template>> resourceVisuals;

  /// The visual for a growth of value (0 to 1, clamped): the entry at floor(count × value); none when there are
  /// no visuals.
  Engine::Ref<Engine::Template> GetVisual(float value) const;
};

}  // namespace ArcadeIdle::Resource
