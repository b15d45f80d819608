#pragma once
/// The command line: how an author tries a scene and how CI runs the game.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <variant>

namespace Skarvel::App {

struct Options {
  std::filesystem::path dataFolder;  ///< Empty: the platform's data folder.
  std::filesystem::path assetsFolder;
  std::optional<std::string> scene;  ///< In place of the boot scene.
  std::uint64_t seed = 0;
  bool headless = false;
  std::int64_t frames = -1;  ///< -1: until the player quits.
  std::filesystem::path inputScript;
  std::filesystem::path screenshot;
  bool check = false;
};

/// What the command line asked for, or the exit status to leave with at once (help, or bad usage: 2).
struct ParsedOptions {
  std::variant<Options, int> result;
};

ParsedOptions ParseOptions(int argc, const char* const* argv);

/// The shipped assets: beside the binary, else in the source tree it was built from.
std::filesystem::path DefaultAssetsFolder(const char* argv0);

}  // namespace Skarvel::App
