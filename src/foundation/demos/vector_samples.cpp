/*
 * Logs the results of the vector helpers once at start, then draws debug lines on a timer. OnStart
 * fills _grid before it subscribes Draw to the interval, and Draw only reads that list, taking its
 * random choices from the application's generator.
 */
#include "foundation/demos/vector_samples.h"

#include <string_view>
#include <type_traits>

#include "engine/core/log.h"
#include "engine/graphics/debug_lines.h"
#include "engine/scene/application.h"
#include "foundation/demos/demo_text.h"
#include "foundation/utils/vector_extensions.h"
#include "foundation/utils/vector_utils.h"
#include "modules/reactive/timers.h"

namespace Vexmoor::Utils::Samples {

namespace {

// Also the interval between calls of Draw, so one set of lines runs out about when the next is
// drawn.
constexpr float period = 0.6f;  // seconds of game time each drawing lasts
const Engine::Vector3 up{0, 0.5f, 0};

}  // namespace

void VectorSamples::OnStart() {
  // Logs text and the value's text, and hands the value on.
  auto log = [](std::string_view text, const auto& value) {
    // The branch is chosen at compile time, so each type is compiled only with the text function
    // that accepts it.
    if constexpr (std::is_same_v<std::decay_t<decltype(value)>, IntPair>) {
      Engine::Log::Info("{}{}", text, PairText(value));
    } else {
      Engine::Log::Info("{}{}", text, VectorText(value));
    }
    return value;
  };
  const Engine::Vector3 original = log("Vector Sample: Original vector ", Engine::Vector3(0, 0, 0));
  const Engine::Vector3 xSet = log("Vector Sample: X set ", VectorExtensions::X(original, 5.8f));
  log("Vector Sample: X set ", VectorExtensions::X(xSet, 5.8f));
  // Z goes from 0 to 2.4, which makes the vector (5.8, 0, 2.4); rounding then gives (6, 0, 2).
  const Engine::Vector3 zAdded =
      log("Vector Sample: added to Z ", VectorExtensions::Z(xSet, [](float z) { return z + 2.4f; }));
  log("Vector Sample: Vector rounded to integers ", VectorExtensions::RoundToInt(zAdded));
  const IntPair pair{4, 5};
  log("Vector Sample: Tuple as vector3 ", VectorExtensions::ToXZV3(pair));
  log("Vector Sample: Multiply tuple's Y ", VectorExtensions::Y(pair, [](int y) { return y * 3; }));

  // The cells are computed only here, so a later change to gridX or gridY does not alter the
  // drawing.
  for (const Engine::Vector2 cell : VectorUtils::OffsetGrid(gridX, gridY)) _grid.push_back(cell);
  // Ends with this component.
  Reactive::Interval(period).Subscribe(*this, [this] { Draw(); });
}

void VectorSamples::Draw() {
  Engine::Application& app = App();
  Engine::DebugLines& lines = app.Service<Engine::DebugLines>();
  Engine::Random& random = app.GetRandom();
  for (const Engine::Vector2& cell : _grid) lines.DrawRay(VectorExtensions::ToV3(cell), up, {1, 0, 0, 1}, period);
  // An empty grid has no cell to index; the random ray below is drawn all the same.
  if (!_grid.empty()) {
    const Engine::Vector2 chosen = _grid[static_cast<std::size_t>(random.Range(0, static_cast<int>(_grid.size())))];
    lines.DrawRay(VectorExtensions::ToV3(chosen), up, {0, 0, 0, 1}, period);
  }
  const Engine::Vector3 from = VectorUtils::RandomVector(random, 2);
  const Engine::Vector2 direction = VectorExtensions::RandomDirection({0.5f, 0}, random);
  lines.DrawRay(from, VectorExtensions::ToV3(direction), {0, 1, 0, 1}, period);
}

}  // namespace Vexmoor::Utils::Samples
