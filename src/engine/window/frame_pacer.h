#pragma once
/// FramePacer: holds the frame loop to a number of frames a second by sleeping until each frame is due, whatever
/// the monitor's rate, for when the display's own pacing (vsync) is off.
#include <chrono>

namespace Engine {

class FramePacer {
 public:
  using Clock = std::chrono::steady_clock;

  /// Sleeps until the next frame is due at framesPerSecond (nothing for 0 or less). A loop that has fallen more than
  /// a frame behind starts counting again from now, rather than racing to catch up.
  void Wait(int framesPerSecond);
  /// When the next frame is due, for a given rate and the time now; advances the schedule.
  Clock::time_point Next(int framesPerSecond, Clock::time_point now);

 private:
  Clock::time_point _due;
  int _rate = 0;
};

}  // namespace Engine
