// How long the heaviest shipped level takes: loading it (LevelLoad), a frame of play without drawing (LevelFrame)
// and with drawing at 540x960 on the software renderer (LevelDraw). The level is the one of the build list with the
// most drones, which cost the most of a frame. Play is the level's recorded playthrough where it has one, fed in as
// the game's --input does, else the test player's, which steers through the pointer along the level's route as in
// the play tests (its own thinking left out of the time). When the level ends it is opened again, untimed, in a
// fresh run.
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
#include "gameplay/enemy/enemy.h"
#include "modules/injection/injector.h"
#include "shell/installers/start_project.h"
#include "shell/level/level_manager.h"
#include "shell/loading/direct_start.h"
#include "tests/play/support/routes.h"
#include "tests/play/support/test_player.h"

namespace {

std::filesystem::path Root() { return std::filesystem::path(__FILE__).parent_path().parent_path(); }
std::filesystem::path ShippedAssets() {
  if (const char* folder = std::getenv("SKARVEL_ASSETS")) return folder;
  return Root() / "assets";
}

/// The game composed as main composes it for --scene, with the seed its recorded playthroughs were made with.
std::unique_ptr<Engine::Application> Compose(bool drawn) {
  Engine::ApplicationOptions options = Benchmarks::QuietOptions();
  std::filesystem::remove_all(options.dataFolder);
  options.assetsFolder = ShippedAssets();
  options.seed = 7;
  auto app = std::make_unique<Engine::Application>(options);
  Skarvel::App::RegisterTypes(app->Types());
  Engine::AddGraphicsLoaders(app->GetAssets());
  Engine::AddAudioLoaders(app->GetAssets());
  app->Service<Injection::Injector>();
  if (drawn) {
    app->GetPointer().SetScreenSize({540, 960});
    app->Service<Engine::Renderer>().RenderOffscreen({540, 960});
  }
  Ostwick::StartProject(*app);
  Ostwick::PrepareDirectStart(*app);
  return app;
}

/// The level with the most drones, which are what a frame spends most on, found by loading each in a run of its own.
const std::string& Heaviest() {
  static const std::string heaviest = [] {
    auto app = Compose(false);
    std::string found;
    std::size_t most = 0;
    const auto& levels = app->Scenes().BuildList();
    for (std::size_t index = 1; index < levels.size(); ++index) {
      app->Scenes().LoadScene(levels[index]);
      app->Step();
      std::size_t drones = 0;
      for (Engine::SceneObject* root : app->Scenes().ActiveScene()->RootObjects()) {
        drones += root->GetComponentsInChildren<Skarvel::Enemy::Enemy>(true).size();
      }
      if (drones > most) {
        most = drones;
        found = levels[index];
      }
    }
    return found;
  }();
  return heaviest;
}

/// A run of the heaviest level, played by its recorded playthrough where it has one (as the game's --input feeds
/// it), else by the test player along the level's route.
class Game {
 public:
  explicit Game(bool drawn) : app(Compose(drawn)), level(Heaviest()) {
    app->Scenes().LoadScene(level);
    const std::filesystem::path recording = Root() / "tools/playthroughs" / ("level" + level + "_win.input");
    if (std::filesystem::exists(recording)) {
      script = Skarvel::App::InputScript::Load(recording);
    } else {
      sink.emplace(*app);
      player.emplace(*app, *sink, PlayTesting::Routes(ShippedAssets()).at(level));
    }
    // The load and the first frame, which opens the level; not play.
    Prepare();
    app->Step();
  }

  /// This frame's presses; then Step plays it.
  void Prepare() {
    ++frame;
    if (script) {
      script->Feed(frame, app->GetPointer());
    } else if (player) {
      player->Act();
    }
  }
  /// False once the level has ended, won or lost.
  bool Playing() const {
    Engine::Scene* active = app->Scenes().ActiveScene();
    if (active == nullptr) return true;
    for (Engine::SceneObject* root : active->RootObjects()) {
      if (auto* driver = root->GetComponentInChildren<ArcadeIdle::Global::LevelManager>()) {
        return !driver->LevelCompleted();
      }
    }
    return true;
  }

  std::unique_ptr<Engine::Application> app;
  std::string level;

 private:
  std::int64_t frame = 0;
  std::optional<Skarvel::App::InputScript> script;
  std::optional<PlayTesting::QueueSink> sink;
  std::optional<PlayTesting::TestPlayer> player;
};

void LevelLoad(benchmark::State& state) {
  Game game(false);  // every file of the level read once, as after the first load of a run
  for (auto _ : state) {
    game.app->Scenes().LoadScene(game.level);
    game.app->Step();
  }
}
BENCHMARK(LevelLoad)->Unit(benchmark::kMillisecond);

void PlayFrames(benchmark::State& state, bool drawn) {
  auto game = std::make_unique<Game>(drawn);
  for (auto _ : state) {
    state.PauseTiming();
    if (!game->Playing()) {
      game.reset();  // one Application at a time
      game = std::make_unique<Game>(drawn);
    }
    game->Prepare();
    state.ResumeTiming();
    game->app->Step();
    if (drawn) glFinish();  // the frame is done only when the device has drawn it
  }
}

void LevelFrame(benchmark::State& state) { PlayFrames(state, false); }
BENCHMARK(LevelFrame)->Unit(benchmark::kMicrosecond)->MinTime(2.0);

void LevelDraw(benchmark::State& state) { PlayFrames(state, true); }
BENCHMARK(LevelDraw)->Unit(benchmark::kMillisecond)->MinTime(2.0);

}  // namespace
