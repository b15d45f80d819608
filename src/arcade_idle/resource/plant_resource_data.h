#pragma once
/// PlantResourceData: a resource that grows on the ground and is cut, with the looks of its growth and the
/// arithmetic of cutting it.
#include <vector>

#include "arcade_idle/resource/resource_data.h"
#include "arcade_idle/resource/resource_visual_data.h"
#include "engine/audio/audio_clip.h"
#include "engine/core/ref.h"
#include "engine/scene/assets.h"

namespace ArcadeIdle::Resource {

class PlantResourceData final : public ResourceData {
 public:
  static void Describe(Engine::Type<PlantResourceData>& type) {
    type.Base<ResourceData>()
        .Field("cutSound", &PlantResourceData::cutSound)
        .Field("unitPrice", &PlantResourceData::unitPrice)
        .Field("unitReductionPerHit", &PlantResourceData::unitReductionPerHit)
        .Field("unitsPerResource", &PlantResourceData::unitsPerResource)
        .Field("resourceVisuals", &PlantResourceData::resourceVisuals);
  }

  /// Played on each hit of a growing resource.
  Engine::Ref<Engine::AudioClip> cutSound;
  int unitPrice = 0;
  int unitReductionPerHit = 0;
  int unitsPerResource = 0;
  /// One visual set per variation.
  std::vector<Engine::Ref<ResourceVisualData>> resourceVisuals;

  /// The visual of a variation at a growth of value; none when there are no visual sets. Throws
  /// std::out_of_range when variation is not an index of resourceVisuals.
  Engine::Ref<Engine::Template> GetVisual(float value, int variation) const;
};

}  // namespace ArcadeIdle::Resource
