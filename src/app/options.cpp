/*
 * Turns the argument vector into an Options value or an exit status, and finds the assets folder
 * by looking around the running binary. ParseOptions binds each option to a field of one local
 * Options, so parsing fills it in place, and a field whose option is absent keeps its default. The
 * two functions share no state, and the parser does not fill in a default assets folder itself.
 */
#include "app/options.h"

#include <fmt/format.h>

#include <CLI/CLI.hpp>
#include <system_error>

namespace Skarvel::App {

ParsedOptions ParseOptions(int argc, const char* const* argv) {
  Options options;
  CLI::App cli("Skarvel: fall down the shaft, steer, shoot and stomp your way to the win line.", "skarvel");
  cli.add_option("--data-dir", options.dataFolder, "Folder for preferences, records and saves");
  cli.add_option("--assets", options.assetsFolder, "Folder of scenes, templates and data")
      ->check(CLI::ExistingDirectory);
  cli.add_option("--scene", options.scene, "Open this scene (\"3\", \"samples/runner\") in place of the boot scene");
  cli.add_option("--seed", options.seed, "Seed of every random choice");
  cli.add_flag("--headless", options.headless, "No window or sound; each frame is 1/60 s, run as fast as possible");
  cli.add_option("--frames", options.frames, "Quit in good order after this many frames")->check(CLI::PositiveNumber);
  cli.add_option("--input", options.inputScript, "Pointer events, one a line: FRAME down|move|up X Y")
      ->check(CLI::ExistingFile);
  cli.add_option("--screenshot", options.screenshot, "Save the last frame as a PNG file");
  cli.add_flag("--check", options.check, "Load every scene, template and asset, and print each fault");
  // CLI11 reports a request for help as an exception too. CallForHelp derives from ParseError, so
  // it must be caught first, or --help would end as bad usage with status 2.
  try {
    cli.parse(argc, argv);
  } catch (const CLI::CallForHelp& help) {
    fmt::print("{}", cli.help());
    return {0};
  } catch (const CLI::ParseError& error) {
    fmt::print(stderr, "skarvel: {}\nRun skarvel --help to see the options.\n", error.what());
    return {2};
  }
  // The comparison is exact: "shot.png" passes, while "shot.PNG" is refused, and so is a file
  // named just ".png", whose extension is empty by the rules of std::filesystem.
  if (!options.screenshot.empty() && options.screenshot.extension() != ".png") {
    fmt::print(stderr, "skarvel: --screenshot takes a file name ending in .png, not {}\n", options.screenshot.string());
    return {2};
  }
  return {options};
}

std::filesystem::path DefaultAssetsFolder(const char* argv0) {
  std::error_code error;
  const auto executable = std::filesystem::canonical("/proc/self/exe", error);
  if (!error) {
    // For a binary at /opt/game/bin/skarvel this tries /opt/game/bin/assets, then
    // /opt/game/assets. A folder counts only if it holds build.json, so an unrelated folder named
    // assets is passed over.
    for (auto folder : {executable.parent_path() / "assets", executable.parent_path().parent_path() / "assets"}) {
      if (std::filesystem::is_regular_file(folder / "build.json")) return folder;
    }
  }
  (void)argv0;
  return SKARVEL_SOURCE_ASSETS;
}

}  // namespace Skarvel::App
