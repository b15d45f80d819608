#pragma once
/// GateData: what a labelled gate shows: its text and its picture.
#include <string>

#include "engine/graphics/texture.h"
#include "engine/scene/assets.h"

namespace Ostwick::Runner {

class GateData final : public Engine::Asset {
 public:
  static void Describe(Engine::Type<GateData>& type) {
    type.Field("text", &GateData::text).Field("sprite", &GateData::sprite);
  }

  std::string text;
  Engine::Ref<Engine::Texture> sprite;
};

}  // namespace Ostwick::Runner
