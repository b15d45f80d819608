// The shipped game soaked: seeded random play over every level with focus loss, pausing and resizing, checked every
// frame; and the heap after many level loads against that after a few. Both are short by default; the environment
// makes them long: SKARVEL_SOAK_SECONDS of game time, SKARVEL_SOAK_SEED, SKARVEL_SOAK_LOADS level loads,
// SKARVEL_SOAK_DRAW=0 to draw no frame at the resized sizes.
#include <gtest/gtest.h>
#include <malloc.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <fstream>
#include <iostream>

#include "shell/installers/start_project.h"
#include "shell/loading/direct_start.h"
#include "tests/soak/soak_driver.h"
#include "tests/support/harness.h"
#include "tests/support/shipped_game.h"

#if defined(__SANITIZE_ADDRESS__)
// The address sanitizer's runtime counts what is allocated; its header is not always installed.
extern "C" std::size_t __sanitizer_get_current_allocated_bytes();
#endif

namespace Soak {
namespace {

void Compose(Engine::Application& app) {
  Testing::ComposeGame(app);
  Ostwick::StartProject(app);
}

/// Bytes the program has allocated and not freed: the sanitizer's count under it (its quarantine would hide
/// everything in the resident size), else malloc's.
std::size_t HeapInUse() {
#if defined(__SANITIZE_ADDRESS__)
  return __sanitizer_get_current_allocated_bytes();
#else
  const struct mallinfo2 info = mallinfo2();
  return info.uordblks + info.hblkhd;
#endif
}

/// The resident size, after malloc has handed back what it can.
std::size_t Resident() {
#if !defined(__SANITIZE_ADDRESS__)
  malloc_trim(0);
#endif
  std::ifstream statm("/proc/self/statm");
  std::size_t pages = 0;
  std::size_t resident = 0;
  statm >> pages >> resident;
  return resident * static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
}

double Mib(std::size_t bytes) { return static_cast<double>(bytes) / (1024.0 * 1024.0); }

TEST(Soak, RandomPlayWithFocusLossAndResizingKeepsTheFallerInTheShaftAndLogsNoFault) {
  const double seconds = Setting("SKARVEL_SOAK_SECONDS", 40);
  const auto seed = static_cast<std::uint64_t>(Setting("SKARVEL_SOAK_SEED", 11));
  Testing::Harness harness(Testing::HarnessOptions{.assets = Testing::ShippedAssets(), .seed = seed});
  Engine::Application& app = harness.App();
  Compose(app);
  app.Scenes().LoadScene(0);
  SoakDriver driver(app, seed, Setting("SKARVEL_SOAK_DRAW", 1) != 0);

  const auto start = std::chrono::steady_clock::now();
  const auto frames = static_cast<std::int64_t>(seconds * 60);
  // The heap and the resident size are noted after the first minute, once the levels' shared content is loaded.
  const std::int64_t early = std::min<std::int64_t>(frames, 3600);
  driver.Run(early);
  const std::size_t heapEarly = HeapInUse();
  const std::size_t residentEarly = Resident();
  driver.Run(frames - early);
  const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  std::printf("[ soak memory: heap %.2f MiB after a minute, %.2f MiB at the end; resident %.2f MiB, then %.2f MiB ]\n",
              Mib(heapEarly), Mib(HeapInUse()), Mib(residentEarly), Mib(Resident()));

  const SoakReport& report = driver.Report();
  std::cout << "[ soak: " << report.frames / 60 << " s of game time in " << wall << " s; " << report.wins << " wins, "
            << report.losses << " losses, " << report.skips << " levels skipped; " << report.focusLosses
            << " focus losses (" << report.pauses << " paused), " << report.resizes << " resizes, " << report.draws
            << " frames drawn; loads:";
  for (const auto& [level, count] : report.loads) std::cout << " " << level << "x" << count;
  std::cout << " ]\n";
  EXPECT_EQ(report.faults, 0);
  for (const std::string& fault : report.firstFaults) ADD_FAILURE() << fault;
  EXPECT_FALSE(report.loads.empty()) << "a level was played";
  EXPECT_GT(report.focusLosses, 0);
  EXPECT_GT(report.resizes, 0);
}

TEST(Soak, TheHeapAfterManyLevelLoadsIsWithinTwoMibOfThatAfterTen) {
  const int loads = static_cast<int>(Setting("SKARVEL_SOAK_LOADS", 200));
  Testing::Harness harness(Testing::HarnessOptions{.assets = Testing::ShippedAssets(), .seed = 3});
  Engine::Application& app = harness.App();
  Compose(app);
  Ostwick::PrepareDirectStart(app);
  std::vector<std::string> levels(app.Scenes().BuildList().begin() + 1, app.Scenes().BuildList().end());
  ASSERT_FALSE(levels.empty());

  int errors = 0;
  auto load = [&](int index) {
    app.Scenes().LoadScene(levels[static_cast<std::size_t>(index) % levels.size()]);
    // The load, the level's first frame with its OnStart, and one more.
    harness.Step(3);
    errors += app.GetLog().Count(Engine::LogLevel::Error);
    app.GetLog().Clear();
  };
  for (int index = 0; index < 10; ++index) load(index);
  const std::size_t heapAtTen = HeapInUse();
  const std::size_t residentAtTen = Resident();
  const auto start = std::chrono::steady_clock::now();
  for (int index = 10; index < loads; ++index) load(index);
  const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  const std::size_t heapAtEnd = HeapInUse();
  const std::size_t residentAtEnd = Resident();

  std::printf(
      "[ %d level loads: heap %.2f MiB after 10, %.2f MiB after %d; resident %.2f MiB, then %.2f MiB; %.1f s ]\n",
      loads, Mib(heapAtTen), Mib(heapAtEnd), loads, Mib(residentAtTen), Mib(residentAtEnd), wall);
  EXPECT_EQ(errors, 0);
  EXPECT_LT(static_cast<double>(heapAtEnd), static_cast<double>(heapAtTen) + 2.0 * 1024 * 1024);
}

}  // namespace
}  // namespace Soak
