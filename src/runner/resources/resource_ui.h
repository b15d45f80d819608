#pragma once
/// ResourceUI: a row that shows one resource: its preview and its amount.
#include "engine/scene/component.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_image.h"
#include "runner/resources/resource_data.h"
#include "runner/resources/resource_entity.h"

namespace Ostwick::Runner {

class ResourceUI final : public Engine::Component {
 public:
  static void Describe(Engine::Type<ResourceUI>& type) {
    type.Field("image", &ResourceUI::image).Field("value", &ResourceUI::value);
  }

  Engine::Ref<Engine::UiImage> image;
  Engine::Ref<Engine::Text> value;

  /// The amount is written as the shortest text that reads back as the same float.
  void LoadUI(const Runner::ResourceData& data, const ResourceEntity& entity) const;
};

}  // namespace Ostwick::Runner
