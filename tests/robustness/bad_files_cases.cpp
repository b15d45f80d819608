#include "tests/robustness/bad_files_cases.h"

#include <fmt/format.h>

#include <algorithm>
#include <chrono>
#include <exception>
#include <fstream>
#include <memory>
#include <random>
#include <stdexcept>

#include "app/input_script.h"
#include "engine/audio/video_clip.h"
#include "engine/audio/video_decoder.h"
#include "engine/core/files.h"
#include "engine/core/log.h"
#include "engine/device/pointer.h"
#include "engine/scene/application.h"
#include "engine/scene/assets.h"
#include "engine/scene/scene_manager.h"
#include "shell/installers/start_project.h"
#include "shell/loading/direct_start.h"
#include "tests/robustness/bad_files_mutator.h"
#include "tests/support/harness.h"
#include "tests/support/shipped_game.h"
#include "tests/support/temp_folder.h"

namespace BadFiles {

namespace {

namespace fs = std::filesystem;

constexpr std::string_view assetsPrefix = "assets/";
constexpr std::string_view dataPrefix = "data/";
constexpr std::string_view inputPrefix = "input/";
// Frames played over damaged content or data: enough for every OnStart, the first physics steps and the boot
// scene's hand-off to begin.
constexpr int framesPlayed = 20;
// A case that runs longer than this is taken for a hang, sanitizers and all.
constexpr auto timeBudget = std::chrono::seconds(60);

std::string Read(const fs::path& file) {
  const std::optional<std::string> text = Engine::ReadFile(file);
  if (!text) throw std::runtime_error(fmt::format("{}: no such file", file.string()));
  return *text;
}

void Write(const fs::path& file, std::string_view bytes) {
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  if (!out) throw std::runtime_error(fmt::format("{}: cannot be written", file.string()));
}

Shape ShapeOf(std::string_view name) {
  if (name.ends_with(".png") || name.ends_with(".wav") || name.ends_with(".ogv")) return Shape::Binary;
  if (name.ends_with(".json")) return Shape::Json;
  if (name == "data/analytics.jsonl" || name == "data/device_id" || name.starts_with(inputPrefix)) return Shape::Lines;
  return Shape::Json;  // the save stores and the analytics identity are JSON without an extension
}

// The shipped assets, copied once per process; a case damages one file of the copy and puts it back after.
const fs::path& AssetsCopy() {
  static const auto copy = std::make_unique<Testing::TempFolder>();
  static const fs::path folder = [] {
    fs::copy(Testing::ShippedAssets(), copy->Path() / "assets", fs::copy_options::recursive);
    return copy->Path() / "assets";
  }();
  return folder;
}

std::unique_ptr<Engine::Application> Compose(const fs::path& data) {
  Engine::ApplicationOptions options;
  options.dataFolder = data;
  options.assetsFolder = AssetsCopy();
  options.seed = 7;
  options.echoLog = false;
  options.keepLog = true;
  auto app = std::make_unique<Engine::Application>(std::move(options));
  Testing::ComposeGame(*app);
  return app;
}

// Plays the game as the command line would: the project composed, then the scene by name or the boot scene.
void Play(Engine::Application& app, const std::optional<std::string>& scene) {
  Ostwick::StartProject(app);
  if (scene) {
    Ostwick::PrepareDirectStart(app);
    app.Scenes().LoadScene(*scene);
  } else {
    app.Scenes().LoadScene(0);
  }
  for (int frame = 0; frame < framesPlayed && !app.QuitRequested(); ++frame) app.Step();
  app.Quit();
  app.Step();
}

// What the log says that a player or an author could not act on: exceptions, and errors that do not say which file.
// A scene that loads may still hold values its components refuse in play; what they throw is logged with the path
// of the object in the scene ("1:Level/Gate"), and what the game itself reports of them is its own to word.
std::string Judge(const Engine::ConsoleLog& log, std::string_view names, std::string& said,
                  std::string_view playedScene = {}) {
  const std::string objects = fmt::format("{}:", playedScene);
  for (const auto& line : log.Lines()) {
    if (line.level < Engine::LogLevel::Error) continue;
    if (said.empty()) said = line.text;
    if (line.text.find(names) != std::string::npos) continue;
    if (!playedScene.empty() && line.level == Engine::LogLevel::Error) continue;
    if (!playedScene.empty() && line.text.find(objects) != std::string::npos) continue;
    return fmt::format("logged {} that does not name {}: {}",
                       line.level == Engine::LogLevel::Exception ? "an exception" : "an error", names, line.text);
  }
  return {};
}

std::string RunContent(std::string_view file, std::string& said) {
  const std::string path(file.substr(0, file.rfind('.')));
  const Testing::TempFolder data;
  auto app = Compose(data.Path());
  std::string fault;
  if (file == "build.json") {
    try {
      app->GetAssets().ReadBuildList();
    } catch (const Engine::ContentFault& error) {
      fault = error.what();
    }
    said = fault;
    if (!fault.empty() && fault.find(file) == std::string::npos)
      return fmt::format("fault without the file: {}", fault);
    return Judge(app->GetLog(), file, said);
  }
  if (file.starts_with("scenes/")) {
    const std::string scene = path.substr(std::string_view("scenes/").size());
    Play(*app, scene);
    return Judge(app->GetLog(), path, said, scene);
  }
  try {
    Engine::Ref<Engine::Asset> asset = app->GetAssets().LoadAsset(path);
    if (auto* clip = dynamic_cast<Engine::VideoClip*>(asset.Get())) {
      Engine::VideoDecoder decoder(*clip);
      decoder.DecodeTo(std::min<std::int64_t>(clip->FrameCount(), 30));
    }
  } catch (const Engine::ContentFault& error) {
    fault = error.what();
  } catch (const std::runtime_error& error) {
    // The decoder's: a damaged frame that the load let through must still say which file it is in.
    fault = error.what();
    if (fault.find(path) == std::string::npos) return fmt::format("decoding threw without the file: {}", fault);
  }
  said = fault;
  if (!fault.empty() && fault.find(path) == std::string::npos) return fmt::format("fault without the file: {}", fault);
  // What is wrong with an asset must be a fault of it, or --check would call it sound.
  if (fault.empty() && app->GetLog().Count(Engine::LogLevel::Error) > 0) {
    for (const auto& line : app->GetLog().Lines()) {
      if (line.level >= Engine::LogLevel::Error)
        return fmt::format("loaded without a fault, yet logged: {}", line.text);
    }
  }
  return Judge(app->GetLog(), path, said);
}

std::string RunData(std::string_view file, std::string_view bytes, std::string& said) {
  Testing::TempFolder data;
  for (const auto& entry : fs::directory_iterator(SeedFolder() / "data")) {
    fs::copy_file(entry.path(), data.Path() / entry.path().filename());
  }
  Write(data.Path() / fs::path(std::string(file)), bytes);
  auto app = Compose(data.Path());
  Play(*app, std::nullopt);
  return Judge(app->GetLog(), file, said);
}

std::string RunInput(std::string_view bytes, std::string& said) {
  Skarvel::App::InputScript script;
  try {
    script = Skarvel::App::InputScript::Parse(bytes, "script.input");
  } catch (const std::runtime_error& error) {
    const std::string_view what = error.what();
    said = what;
    if (!what.starts_with("script.input:")) return fmt::format("fault without the file and line: {}", what);
    return {};
  }
  Engine::Pointer pointer;
  pointer.SetScreenSize({540, 960});
  const std::int64_t last = script.Entries().empty() ? 0 : script.Entries().back().frame;
  for (std::int64_t frame = 1; frame <= std::min<std::int64_t>(last, 5000); ++frame) {
    script.Feed(frame, pointer);
    pointer.BeginFrame();
  }
  return {};
}

}  // namespace

fs::path SeedFolder() { return fs::path(__FILE__).parent_path() / "fixtures" / "bad_files" / "seeds"; }

const std::vector<Target>& Targets() {
  static const std::vector<Target> targets = [] {
    std::vector<Target> found;
    const fs::path assets = Testing::ShippedAssets();
    for (const auto& entry : fs::recursive_directory_iterator(assets)) {
      if (!entry.is_regular_file()) continue;
      const std::string extension = entry.path().extension().string();
      // Shaders are compiled by the driver, which has its own reader of their text.
      if (extension != ".json" && extension != ".png" && extension != ".wav" && extension != ".ogv") continue;
      found.push_back(
          {fmt::format("{}{}", assetsPrefix, entry.path().lexically_relative(assets).generic_string()), entry.path()});
    }
    for (const char* folder : {"data", "input"}) {
      for (const auto& entry : fs::directory_iterator(SeedFolder() / folder)) {
        found.push_back({fmt::format("{}/{}", folder, entry.path().filename().string()), entry.path()});
      }
    }
    std::sort(found.begin(), found.end(), [](const Target& a, const Target& b) { return a.name < b.name; });
    return found;
  }();
  return targets;
}

Case MakeCase(std::uint64_t number) {
  std::mt19937_64 random(number);
  const auto& targets = Targets();
  // Every kind of reader is met often: data files and scripts as often as all of the content together.
  std::vector<const Target*> pool;
  const bool content = std::uniform_int_distribution<int>(0, 2)(random) > 0;
  for (const Target& target : targets) {
    if (target.name.starts_with(assetsPrefix) == content) pool.push_back(&target);
  }
  const Target& target = *pool[std::uniform_int_distribution<std::size_t>(0, pool.size() - 1)(random)];
  const std::string original = Read(target.original);
  std::string self;
  if (target.name.starts_with("assets/templates/")) {
    self = target.name.substr(assetsPrefix.size(), target.name.size() - assetsPrefix.size() - 5);
  }
  Mutation mutation = Mutate(original, ShapeOf(target.name), self, random);
  return Case{number, target.name, std::move(mutation.bytes), std::move(mutation.how)};
}

std::string Run(const std::string& target, const std::string& bytes, std::string* said) {
  std::string first;
  const auto start = std::chrono::steady_clock::now();
  std::string verdict;
  fs::path restore;
  std::string original;
  try {
    if (target.starts_with(assetsPrefix)) {
      const std::string file = target.substr(assetsPrefix.size());
      restore = AssetsCopy() / file;
      original = Read(restore);
      Write(restore, bytes);
      verdict = RunContent(file, first);
    } else if (target.starts_with(dataPrefix)) {
      verdict = RunData(target.substr(dataPrefix.size()), bytes, first);
    } else if (target.starts_with(inputPrefix)) {
      verdict = RunInput(bytes, first);
    } else {
      verdict = fmt::format("no such target: {}", target);
    }
  } catch (const std::exception& error) {
    verdict = fmt::format("an exception escaped: {}", error.what());
  } catch (...) {
    verdict = "something that is no std::exception escaped";
  }
  if (!restore.empty()) Write(restore, original);
  if (verdict.empty() && std::chrono::steady_clock::now() - start > timeBudget) verdict = "ran past its time budget";
  if (said != nullptr) *said = std::move(first);
  return verdict;
}

}  // namespace BadFiles
