#pragma once
/// ShowFps: an overlay text with the frame rate, the mean over the last few frames, refreshed every few frames.
#include <vector>

#include "engine/scene/component.h"
#include "engine/ui/text.h"

namespace Vexmoor::GameName {

class ShowFps final : public Engine::Component {
 public:
  static void Describe(Engine::Type<ShowFps>& type) {
    type.Field("fpsText", &ShowFps::fpsText).Field("granularity", &ShowFps::granularity);
  }

  Engine::Ref<Engine::Text> fpsText;
  /// How many frames to wait until you re-calculate the FPS; below 1 counts as 1.
  int granularity = 20;

 private:
  void OnFrame() override;

  std::vector<double> _times;  // seconds of game time of the frames since the last refresh
  int _counter = 0;
};

}  // namespace Vexmoor::GameName
