// How long the shipped levels take: loading one (LevelLoad), a frame of play without drawing (LevelFrame) and with
// drawing at 540x960 on the software renderer (LevelDraw). Play is one of the level's own recorded playthroughs,
// fed in frame by frame as the game's --input does; the level is loaded again, untimed, whenever the recording ends.
#include <GLES3/gl3.h>
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "app/input_script.h"
#include "app/register_types.h"
#include "benchmarks/quiet_options.h"
#include "engine/audio/register_types.h"
#include "engine/graphics/graphics_loaders.h"
#include "engine/graphics/renderer.h"
#include "engine/scene/application.h"
#include "engine/scene/scene_manager.h"
#include "modules/injection/injector.h"
#include "shell/installers/start_project.h"
#include "shell/loading/direct_start.h"

namespace {

std::filesystem::path Root() { return std::filesystem::path(__FILE__).parent_path().parent_path(); }
std::filesystem::path ShippedAssets() {
  if (const char* folder = std::getenv("SKARVEL_ASSETS")) return folder;
  return Root() / "assets";
}

/// The game composed as main composes it, opened on a level by name.
class Game {
 public:
  explicit Game(bool drawn) {
    Engine::ApplicationOptions options = Benchmarks::QuietOptions();
    std::filesystem::remove_all(options.dataFolder);
    options.assetsFolder = ShippedAssets();
    app = std::make_unique<Engine::Application>(options);
    Skarvel::App::RegisterTypes(app->Types());
    Engine::AddGraphicsLoaders(app->GetAssets());
    Engine::AddAudioLoaders(app->GetAssets());
    app->Service<Injection::Injector>();
    if (drawn) {
      app->GetPointer().SetScreenSize({540, 960});
      auto& renderer = app->Service<Engine::Renderer>();
      renderer.RenderOffscreen({540, 960});
    }
    Ostwick::StartProject(*app);
    Ostwick::PrepareDirectStart(*app);
  }
  /// Loads the level and steps until it is the active scene, with the recording ready from its first frame.
  void Open(const std::string& level) {
    app->Scenes().LoadScene(level);
    while (app->Scenes().ActiveScene() == nullptr || app->Scenes().ActiveScene()->Name() != level) app->Step();
    script = Skarvel::App::InputScript::Load(Root() / "tools/playthroughs" / ("level" + level + "_win.input"));
    frame = 1;
  }
  /// One frame of play; false once the recording has nothing more to give.
  bool Play() {
    script->Feed(frame++, app->GetPointer());
    app->Step();
    return frame <= script->Entries().back().frame + 120;
  }

  std::unique_ptr<Engine::Application> app;
  std::optional<Skarvel::App::InputScript> script;
  std::int64_t frame = 1;
};

/// The heaviest level with a recorded playthrough: the last such in the build list, where levels grow deeper and
/// busier.
std::string Heaviest(Game& game) {
  const auto& levels = game.app->Scenes().BuildList();
  for (auto level = levels.rbegin(); level != levels.rend(); ++level) {
    if (std::filesystem::exists(Root() / "tools/playthroughs" / ("level" + *level + "_win.input"))) return *level;
  }
  return levels.back();
}

void LevelLoad(benchmark::State& state) {
  Game game(false);
  const std::string level = Heaviest(game);
  game.Open(level);  // every file of the level read once, as after the first load of a run
  for (auto _ : state) {
    game.app->Scenes().LoadScene(level);
    game.app->Step();
  }
}
BENCHMARK(LevelLoad)->Unit(benchmark::kMillisecond);

void PlayFrames(benchmark::State& state, bool drawn) {
  Game game(drawn);
  const std::string level = Heaviest(game);
  game.Open(level);
  for (auto _ : state) {
    if (!game.Play()) {
      state.PauseTiming();
      game.Open(level);
      state.ResumeTiming();
    }
    if (drawn) glFinish();  // the frame is done only when the device has drawn it
  }
}

void LevelFrame(benchmark::State& state) { PlayFrames(state, false); }
BENCHMARK(LevelFrame)->Unit(benchmark::kMicrosecond)->MinTime(2.0);

void LevelDraw(benchmark::State& state) { PlayFrames(state, true); }
BENCHMARK(LevelDraw)->Unit(benchmark::kMillisecond)->MinTime(2.0);

}  // namespace
