// The recorded playthroughs in tools/playthroughs, levelN_win.input: each still wins its level when it is fed in
// frame by frame, as `skarvel --headless --seed 7 --scene N --input FILE` feeds it, so that a change of content that
// breaks one shows here first.
#include <fmt/format.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "app/input_script.h"
#include "engine/graphics/renderer.h"
#include "engine/scene/application.h"
#include "engine/scene/scene_manager.h"
#include "modules/injection/injector.h"
#include "shell/level/level_manager.h"
#include "shell/storage/storage_manager.h"
#include "tests/support/harness.h"
#include "tests/support/shipped_game.h"

namespace PlayTesting {
namespace {

std::filesystem::path Playthroughs() { return Testing::ShippedAssets().parent_path() / "tools" / "playthroughs"; }
std::filesystem::path PlaythroughOf(const std::string& level) {
  return Playthroughs() / ("level" + level + "_win.input");
}

/// The game as `skarvel --headless --seed 7 --scene LEVEL` composes it, on the frame before its first.
class DirectLevel {
 public:
  explicit DirectLevel(const std::string& level)
      : harness(Testing::HarnessOptions{.assets = Testing::ShippedAssets(), .seed = 7}) {
    Engine::Application& app = harness.App();
    Testing::ComposeGame(app);
    app.Service<Engine::Renderer>();
    Testing::StartForSceneByName(app);
    app.Scenes().LoadScene(level);
    _levelAtStart = Progress().CurrentLevel();
  }

  /// Steps frames, counted from 1, with before(frame) called ahead of each, until the level ends or maxSeconds of
  /// game time pass; true when it was won.
  bool PlayOut(const std::function<void(std::int64_t)>& before, float maxSeconds) {
    for (std::int64_t frame = 1; frame <= static_cast<std::int64_t>(maxSeconds * 60); ++frame) {
      auto* driver = Find<ArcadeIdle::Global::LevelManager>();
      if (driver != nullptr && driver->LevelCompleted()) break;
      before(frame);
      harness.Step();
    }
    return Progress().CurrentLevel() == _levelAtStart + 1;
  }

  /// Where the run stands, for a failure's message.
  std::string State() {
    auto* driver = Find<ArcadeIdle::Global::LevelManager>();
    return fmt::format("after {:.1f} s of game time: level {}, stored level {} (from {}), {}",
                       App().GetTime().GetTime(),
                       App().Scenes().ActiveScene() != nullptr ? App().Scenes().ActiveScene()->Name() : "none",
                       Progress().CurrentLevel(), _levelAtStart,
                       driver == nullptr          ? "no driver"
                       : driver->LevelCompleted() ? "ended"
                       : driver->LevelRunning()   ? "running"
                                                  : "not started");
  }

  Engine::Application& App() { return harness.App(); }

  Testing::Harness harness;

 private:
  template <typename T>
  T* Find() {
    return Testing::FindInActiveScene<T>(App());
  }
  Ostwick::StorageManager& Progress() {
    return *App().Service<Injection::Injector>().ProjectContainer().Resolve<Ostwick::StorageManager>();
  }

  int _levelAtStart = 0;
};

TEST(Playthroughs, EachRecordedPlaythroughStillWinsItsLevel) {
  std::vector<std::string> levels;
  {
    DirectLevel probe("1");
    const auto& names = probe.App().Scenes().BuildList();
    levels.assign(names.begin() + 1, names.end());
  }
  int checked = 0;
  for (const std::string& level : levels) {
    if (!std::filesystem::exists(PlaythroughOf(level))) continue;
    SCOPED_TRACE("level " + level);
    DirectLevel game(level);
    auto script = Skarvel::App::InputScript::Load(PlaythroughOf(level));
    EXPECT_TRUE(game.PlayOut([&](std::int64_t frame) { script.Feed(frame, game.App().GetPointer()); }, 90))
        << PlaythroughOf(level).filename().string() << " no longer wins its level; " << game.State();
    game.harness.ExpectNoErrors();
    ++checked;
  }
  EXPECT_GE(checked, 1) << "no playthrough was found in " << Playthroughs();
}

}  // namespace
}  // namespace PlayTesting
