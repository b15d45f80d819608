/*
 * Keeps a running due time and sleeps until it.
 */
#include "engine/window/frame_pacer.h"

#include <thread>

namespace Engine {

FramePacer::Clock::time_point FramePacer::Next(int framesPerSecond, Clock::time_point now) {
  const auto period = std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(1.0 / framesPerSecond));
  // At 50 frames a second, due 100 ms and now 110 give 120; now 130 is over a period late and
  // gives 150.
  if (framesPerSecond != _rate || _due == Clock::time_point{} || now - _due > period) {
    _rate = framesPerSecond;
    _due = now;
  }
  _due += period;
  return _due;
}

void FramePacer::Wait(int framesPerSecond) {
  if (framesPerSecond <= 0) {
    _rate = 0;
    return;
  }
  const Clock::time_point due = Next(framesPerSecond, Clock::now());
  std::this_thread::sleep_until(due);
}

}  // namespace Engine
