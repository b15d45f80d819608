// Saving stopped dead: a child process saves every stored file over and over and is killed at seeded random moments;
// after each kill a fresh start finds in each file the data of one whole save, never older than before.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <random>
#include <thread>

#include "tests/robustness/save_stores.h"
#include "tests/support/temp_folder.h"

namespace Robustness {
namespace {

/// In the child: starts the game on the folder, saves generation after generation from first + 1 until it is
/// killed, and tells ready when it starts saving and again when it has saved every file once.
[[noreturn]] void SaveUntilKilled(const std::filesystem::path& folder, int first, int ready) {
  try {
    auto app = Start(folder);
    const auto files = StoredFiles();
    if (::write(ready, "s", 1) != 1) ::_exit(2);
    for (int generation = first + 1;; ++generation) {
      for (const StoredFile& file : files) file.save(*app, generation);
      if (generation == first + 1 && ::write(ready, "r", 1) != 1) ::_exit(2);
    }
  } catch (...) {
    ::_exit(3);
  }
}

TEST(SaveKillTest, AStartAfterAKillAtAnyMomentFindsEachFileWholeAndNeverOlder) {
  Testing::TempFolder folder;
  const auto files = StoredFiles();
  std::vector<std::int64_t> newest(files.size(), 0);
  std::mt19937 random(20270103);
  std::uniform_real_distribution<double> rounds(0, 2);
  constexpr int kills = 30;
  int midRound = 0;  // kills after which the files held different generations

  for (int kill = 1; kill <= kills; ++kill) {
    SCOPED_TRACE("kill " + std::to_string(kill));
    int ready[2];
    ASSERT_EQ(::pipe(ready), 0);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    // Each run's generations lie above every earlier run's, so a file found older than before went back.
    if (child == 0) {
      ::close(ready[0]);
      SaveUntilKilled(folder.Path(), kill * 1000000, ready[1]);
    }
    ::close(ready[1]);
    // The kill falls anywhere in the next two rounds of saves, however long a round takes on this machine.
    char told[2] = {};
    const bool saving = ::read(ready[0], &told[0], 1) == 1;
    const auto started = std::chrono::steady_clock::now();
    const bool savedOnce = saving && ::read(ready[0], &told[1], 1) == 1;
    ::close(ready[0]);
    if (savedOnce) std::this_thread::sleep_for((std::chrono::steady_clock::now() - started) * rounds(random));
    ::kill(child, SIGKILL);
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(savedOnce && WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL)
        << "the saver stopped by itself, status " << status;

    auto app = Start(folder.Path());
    for (std::size_t i = 0; i < files.size(); ++i) {
      const std::optional<std::int64_t> found = files[i].load(*app);
      if (!found) {
        EXPECT_EQ(newest[i], 0) << files[i].name << " lost its data";
        continue;
      }
      EXPECT_GE(*found, newest[i]) << files[i].name << " went back to older data";
      newest[i] = *found;
    }
    if (std::ranges::count(newest, newest.front()) != static_cast<std::ptrdiff_t>(newest.size())) ++midRound;
    for (const auto& line : LoggedAtLeast(*app, Engine::LogLevel::Error)) ADD_FAILURE() << "logged: " << line;
    EXPECT_TRUE(SetAside(folder.Path()).empty()) << "a start found an unreadable file";
  }
  for (std::size_t i = 0; i < files.size(); ++i) EXPECT_GT(newest[i], 0) << files[i].name << " was never saved";
  EXPECT_GT(midRound, 0) << "no kill fell between the files of one round of saves";
}

}  // namespace
}  // namespace Robustness
