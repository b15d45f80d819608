#pragma once
/// Corvane's ResourceData: a plant resource with its cutting numbers and its looks by variation and growth.
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/graphics/texture.h"
#include "engine/scene/assets.h"
#include "gameplay/corvane/resource_visual_data.h"

namespace Corvane::Resource {

class ResourceData final : public Engine::Asset {
 public:
  static void Describe(Engine::Type<ResourceData>& type) {
    type.Field("resourceId", &ResourceData::resourceId)
        .Field("unitPreviewSprite", &ResourceData::unitPreviewSprite)
        .Field("unitPreviewObject", &ResourceData::unitPreviewObject)
        .Field("cutSound", &ResourceData::cutSound)
        .Field("unitPrice", &ResourceData::unitPrice)
        .Field("unitReductionPerHit", &ResourceData::unitReductionPerHit)
        .Field("unitsPerResource", &ResourceData::unitsPerResource)
        .Field("resourceVisuals", &ResourceData::resourceVisuals);
  }

  int resourceId = 0;
  Engine::Ref<Engine::Texture> unitPreviewSprite;
  Engine::Ref<Engine::Template> unitPreviewObject;
  Engine::Ref<Engine::AudioClip> cutSound;
  int unitPrice = 0;
  int unitReductionPerHit = 0;
  int unitsPerResource = 0;
  /// One set of looks per variation.
  std::vector<Engine::Ref<ResourceVisualData>> resourceVisuals;

  /// None when there are no sets; variation must be a valid index of them.
  Engine::Ref<Engine::Template> GetVisual(float value, int variation) const {
    if (resourceVisuals.empty()) return {};
    return resourceVisuals.at(static_cast<std::size_t>(variation))->GetVisual(value);
  }
};

}  // namespace Corvane::Resource
