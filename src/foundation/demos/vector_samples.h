#pragma once
/// VectorSamples: shows the vector and grid helpers: logs a few vectors and pairs made with them, then draws a
/// centred grid, one of its cells and a random ray as debug lines, anew every 0.6 seconds.
#include <vector>

#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace Vexmoor::Utils::Samples {

class VectorSamples : public Engine::Component {
 public:
  static void Describe(Engine::Type<VectorSamples>& type) {
    type.Field("gridX", &VectorSamples::gridX).Field("gridY", &VectorSamples::gridY);
  }

  /// Cells across and up of the drawn grid.
  int gridX = 0;
  int gridY = 0;

 private:
  void OnStart() override;
  void Draw();

  std::vector<Engine::Vector2> _grid;
};

}  // namespace Vexmoor::Utils::Samples
