#pragma once
/// ColorSamples: shows the colour helpers: once a second a coin flip sets one channel of the first renderer's
/// colour, and at the start the second renderer is recoloured with an HSV colour.
#include <vector>

#include "engine/graphics/mesh_renderer.h"
#include "engine/scene/component.h"

namespace Vexmoor::Utils::Samples {

class ColorSamples : public Engine::Component {
 public:
  static void Describe(Engine::Type<ColorSamples>& type) {
    type.Field("_meshRenderers", &ColorSamples::_meshRenderers);
  }

 private:
  void OnStart() override;
  void FlipChannel();

  /// The first two are used.
  std::vector<Engine::Ref<Engine::MeshRenderer>> _meshRenderers;
};

}  // namespace Vexmoor::Utils::Samples
