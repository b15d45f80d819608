// Damaged content, stored data and input scripts: each gets a clear message naming the file, never a crash, a hang,
// an escaped exception or a sanitizer finding. A seeded run of damaged files, the cases earlier runs found kept as
// fixtures, and a few hostile files whose messages are checked word for word.
#include <fmt/format.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>

#include "engine/core/files.h"
#include "engine/graphics/image_file.h"
#include "tests/robustness/bad_files_cases.h"
#include "tests/support/temp_folder.h"

namespace {

namespace fs = std::filesystem;

std::uint64_t Setting(const char* name, std::uint64_t otherwise) {
  const char* text = std::getenv(name);
  return text != nullptr && *text != '\0' ? std::stoull(text) : otherwise;
}

fs::path FixtureFolder() { return BadFiles::SeedFolder().parent_path(); }

// A case as a fixture: NUMBER/<target> holds the damaged file, NUMBER/how.txt says what was done and found.
void Keep(const fs::path& folder, const BadFiles::Case& made, std::string_view verdict) {
  const fs::path where = folder / fmt::format("{:06}", made.number);
  fs::create_directories((where / made.target).parent_path());
  std::ofstream(where / made.target, std::ios::binary) << made.bytes;
  std::ofstream(where / "how.txt") << made.target << ": " << made.how << "\n" << verdict << "\n";
}

std::string Original(const std::string& target) {
  for (const auto& each : BadFiles::Targets()) {
    if (each.name == target) return *Engine::ReadFile(each.original);
  }
  throw std::invalid_argument(target);
}

// Cases FIRST to FIRST+CASES-1 (SKARVEL_BAD_FILES_FIRST, SKARVEL_BAD_FILES_CASES); CI runs the default few hundred.
// With SKARVEL_BAD_FILES_KEEP each case that fails is written there as a fixture, and each case's number is told on
// standard error before it runs, so that a run that dies can be resumed past it; SKARVEL_BAD_FILES_WRITE=N only
// writes case N there.
TEST(BadFilesTest, SeededDamageGetsAClearMessage) {
  const std::uint64_t first = Setting("SKARVEL_BAD_FILES_FIRST", 1);
  const std::uint64_t count = Setting("SKARVEL_BAD_FILES_CASES", 300);
  const char* keep = std::getenv("SKARVEL_BAD_FILES_KEEP");
  if (const std::uint64_t only = Setting("SKARVEL_BAD_FILES_WRITE", 0); only != 0 && keep != nullptr) {
    Keep(keep, BadFiles::MakeCase(only), "the run died in this case");
    return;
  }
  int failed = 0;
  for (std::uint64_t number = first; number < first + count; ++number) {
    const BadFiles::Case made = BadFiles::MakeCase(number);
    if (keep != nullptr) std::cerr << "[case] " << number << '\n';
    const std::string verdict = BadFiles::Run(made.target, made.bytes);
    if (verdict.empty()) continue;
    ++failed;
    if (keep != nullptr) {
      Keep(keep, made, verdict);
    } else {
      ADD_FAILURE() << "case " << number << ", " << made.target << " (" << made.how << "): " << verdict;
    }
  }
  if (keep != nullptr) std::cerr << "[found] " << failed << '\n';
}

TEST(BadFilesTest, FixturesOfEarlierFindingsPass) {
  int replayed = 0;
  for (const auto& entry : fs::directory_iterator(FixtureFolder())) {
    if (!entry.is_directory() || entry.path().filename() == "seeds") continue;
    for (const auto& file : fs::recursive_directory_iterator(entry.path())) {
      if (!file.is_regular_file() || file.path().filename() == "how.txt") continue;
      const std::string target = file.path().lexically_relative(entry.path()).generic_string();
      EXPECT_EQ(BadFiles::Run(target, *Engine::ReadFile(file.path())), "")
          << entry.path().filename().string() << ": " << target;
      ++replayed;
    }
  }
  EXPECT_GT(replayed, 0);
}

TEST(BadFilesTest, UndamagedFilesGiveNoErrorAtAll) {
  for (const char* target : {"data/preferences.json", "assets/scenes/1.json", "assets/templates/drone_patrol.json",
                             "input/script.input", "assets/video/splash.ogv"}) {
    std::string said;
    EXPECT_EQ(BadFiles::Run(target, Original(target), &said), "") << target;
    EXPECT_EQ(said, "") << target;
  }
}

// An empty IDAT chunk ahead of the data is legal and carries nothing: the image reads as if it were not there.
TEST(BadFilesTest, AnEmptyImageDataChunkIsSkipped) {
  const Testing::TempFolder folder;
  const Engine::Image image{2, 1, {10, 20, 30, 255, 40, 50, 60, 255}};
  Engine::WritePng(folder / "dot.png", image);
  std::string png = *Engine::ReadFile(folder / "dot.png");
  const std::size_t afterHeader = 8 + 12 + 13;
  png.insert(afterHeader, std::string("\0\0\0\0IDAT\0\0\0\0", 12));
  folder.Put("dot.png", png);
  const Engine::Image read = Engine::ReadPng(folder / "dot.png");
  EXPECT_EQ(read.width, 2);
  EXPECT_EQ(read.rgba, image.rgba);
}

struct Hostile {
  const char* target;
  std::string bytes;
  const char* message;  ///< A part of the first fault or error.
};

class HostileFileTest : public ::testing::TestWithParam<Hostile> {};

TEST_P(HostileFileTest, IsRefusedByName) {
  std::string said;
  EXPECT_EQ(BadFiles::Run(GetParam().target, GetParam().bytes, &said), "");
  EXPECT_NE(said.find(GetParam().message), std::string::npos) << said;
}

std::string Deep(std::size_t depth) { return std::string(depth, '[') + std::string(depth, ']'); }

INSTANTIATE_TEST_SUITE_P(
    Files, HostileFileTest,
    ::testing::Values(Hostile{"assets/templates/drone_patrol.json", Deep(100000),
                              "templates/drone_patrol.json:1:257: expected at most 256 levels of nesting"},
                      Hostile{"assets/templates/bullet.json", R"({"template": "templates/bullet", "name": "Bullet"})",
                              "templates/bullet"},
                      Hostile{"assets/templates/bullet.json",
                              R"({"name": "Bullet", "children": [{"template": "templates/bullet"}]})",
                              "templates/bullet"},
                      Hostile{"assets/scenes/1.json", R"({"objects": [{"template": "../../../etc/passwd"}]})",
                              "field \"template\": expected the path of a template under templates/"},
                      Hostile{"assets/scenes/1.json", R"({"objects": [{"template": "/etc/passwd"}]})",
                              "field \"template\": expected the path of a template under templates/"},
                      Hostile{"assets/build.json", R"({"scenes": ["boot", "../1"]})", "build.json"},
                      Hostile{"data/preferences.json", "{\"LEVELKEY\": " + Deep(100000) + "}", "preferences.json"},
                      Hostile{"data/records.json",
                              R"({"1_": {"type": "ArcadeIdle::Global::LevelEntity", "value": 1e999}})", "records.json"},
                      Hostile{"input/script.input", "1 down 1e999 5\n", "script.input:1: expected X and Y as numbers"},
                      Hostile{"input/script.input", "99999999999999999999 down 1 1\n", "script.input:1:"}));

}  // namespace
