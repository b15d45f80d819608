#pragma once
/// GateDataLoader: shows a gate's data on its title and its picture when the scene starts.
#include "engine/graphics/sprite_renderer.h"
#include "engine/scene/component.h"
#include "engine/ui/text.h"
#include "runner/track/gate_data.h"

namespace Ostwick::Runner {

class GateDataLoader final : public Engine::Component {
 public:
  static void Describe(Engine::Type<GateDataLoader>& type) {
    type.Field("gateData", &GateDataLoader::gateData)
        .Field("titleText", &GateDataLoader::titleText)
        .Field("gateImg", &GateDataLoader::gateImg);
  }

  Engine::Ref<GateData> gateData;
  Engine::Ref<Engine::Text> titleText;
  Engine::Ref<Engine::SpriteRenderer> gateImg;

 private:
  void OnStart() override {
    titleText->text = gateData->text;
    gateImg->sprite = gateData->sprite;
  }
};

}  // namespace Ostwick::Runner
