#pragma once
/// ResourceData: one kind of thing a runner gains and drops on the way, known by its id and shown by its preview.
#include "engine/graphics/texture.h"
#include "engine/scene/assets.h"

namespace Ostwick::Runner {

class ResourceData final : public Engine::Asset {
 public:
  static void Describe(Engine::Type<ResourceData>& type) {
    type.Field("id", &ResourceData::id).Field("preview", &ResourceData::preview);
  }

  int id = 0;
  Engine::Ref<Engine::Texture> preview;

  int Id() const { return id; }
  const Engine::Ref<Engine::Texture>& Preview() const { return preview; }
};

}  // namespace Ostwick::Runner
