// The pacer's schedule: frames a period apart, a new start after falling behind, and nothing to wait for at 0.
#include "engine/window/frame_pacer.h"

#include <gtest/gtest.h>

namespace {

using std::chrono::milliseconds;
using Clock = Engine::FramePacer::Clock;

TEST(FramePacer, FramesAreDueAPeriodApartFromTheFirst) {
  Engine::FramePacer pacer;
  const Clock::time_point start = Clock::now();
  const auto period = std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(1.0 / 50));
  EXPECT_EQ(pacer.Next(50, start), start + period);
  // A frame that took less than its period still waits for its slot, so the rate holds.
  EXPECT_EQ(pacer.Next(50, start + milliseconds(5)), start + 2 * period);
  EXPECT_EQ(pacer.Next(50, start + milliseconds(41)), start + 3 * period);
}

TEST(FramePacer, ALoopThatFellBehindStartsAgainFromNowAndANewRateToo) {
  Engine::FramePacer pacer;
  const Clock::time_point start = Clock::now();
  pacer.Next(60, start);
  const Clock::time_point late = start + milliseconds(500);
  const auto period = std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(1.0 / 60));
  EXPECT_EQ(pacer.Next(60, late), late + period);
  const auto slower = std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(1.0 / 30));
  EXPECT_EQ(pacer.Next(30, late + milliseconds(1)), late + milliseconds(1) + slower);
}

}  // namespace
