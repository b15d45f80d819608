#pragma once
/// Bad-file cases: one damaged file put where the game reads it (a copy of the shipped assets, a data folder of a
/// played game, an input script), the game run over it for a bounded time, and a verdict on what it said.
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace BadFiles {

/// A file a case may damage: "assets/templates/drone.json", "data/preferences.json" or "input/script.input".
struct Target {
  std::string name;
  std::filesystem::path original;  ///< The undamaged file.
};

/// The shipped content files, the files of a played game's data folder and an input script, in a fixed order.
const std::vector<Target>& Targets();

struct Case {
  std::uint64_t number = 0;
  std::string target;  ///< A Target's name.
  std::string bytes;
  std::string how;
};

/// The case numbered number: the same target and damage on every machine.
Case MakeCase(std::uint64_t number);

/// Empty when the game met the damage well: nothing escaped, every fault, error and exception names the damaged file
/// (in a scene that loaded and played, naming the object it came from will do), and an asset that loads logs
/// nothing. Else what went wrong. said, when given, receives the first fault or error the game gave.
std::string Run(const std::string& target, const std::string& bytes, std::string* said = nullptr);

/// The undamaged files a case starts from, in the source tree.
std::filesystem::path SeedFolder();

}  // namespace BadFiles
