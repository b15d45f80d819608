#pragma once
/// ResourceData: one kind of thing the player gathers, carries and hands in, identified in saved records by its id.
#include <string>

#include "engine/core/ref.h"
#include "engine/graphics/texture.h"
#include "engine/scene/assets.h"

namespace ArcadeIdle::Resource {

class ResourceData : public Engine::Asset {
 public:
  static void Describe(Engine::Type<ResourceData>& type) {
    type.Field("resourceId", &ResourceData::resourceId)
        .Field("unitPreviewSprite", &ResourceData::unitPreviewSprite)
        .Field("unitPreviewObject", &ResourceData::unitPreviewObject)
        .Field("unitCollectibleObject", &ResourceData::unitCollectibleObject);
  }

  /// Unique among the resources that one storage lists as possible.
  int resourceId = 0;
  /// The icon in panels and floating texts.
  Engine::Ref<Engine::Texture> unitPreviewSprite;
  /// The 3D unit made for each unit that flies between storage and triggers, and for each unit on a carry stack.
  Engine::Ref<Engine::Template> unitPreviewObject;
  /// The pickup that converters and spreaders throw into the world; its root carries a CollectResourceTrigger.
  Engine::Ref<Engine::Template> unitCollectibleObject;
};

}  // namespace ArcadeIdle::Resource
