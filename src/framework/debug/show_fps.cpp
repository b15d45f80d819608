#include "framework/debug/show_fps.h"

#include <algorithm>
#include <numeric>
#include <string>

namespace Vexmoor::GameName {

void ShowFps::OnFrame() {
  if (_counter >= std::max(granularity, 1)) {
    const double mean = std::accumulate(_times.begin(), _times.end(), 0.0) / static_cast<double>(_times.size());
    // Frames of no time (a time scale of 0) have no rate: the last one shown stays.
    if (mean > 0 && fpsText) fpsText->text = std::to_string(static_cast<long long>(1.0 / mean));
    _times.clear();
    _counter = 0;
  }
  _times.push_back(DeltaTime());
  ++_counter;
}

}  // namespace Vexmoor::GameName
