// The shipped game from its boot scene through every level of its build list, played only through the pointer by
// the test player with a route for each level, the win screen's button pressed between them, and on into the first
// replayed level after the last.
#include <fmt/format.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <iostream>
#include <map>
#include <string>
#include <vector>

#include "engine/core/files.h"
#include "engine/graphics/renderer.h"
#include "engine/scene/application.h"
#include "engine/scene/scene_manager.h"
#include "gameplay/player/skarv_mover.h"
#include "modules/injection/injector.h"
#include "shell/installers/start_project.h"
#include "shell/level/level_manager.h"
#include "shell/storage/storage_manager.h"
#include "tests/play/support/routes.h"
#include "tests/play/support/test_player.h"
#include "tests/support/harness.h"
#include "tests/support/shipped_game.h"

namespace PlayTesting {
namespace {

/// Sends the test player's presses on to the engine and writes each down with the frame it came in, as an input
/// script reads them.
class RecordingSink final : public PointerSink {
 public:
  explicit RecordingSink(Engine::Application& app) : _queue(app) {}

  void Send(Engine::PointerAction action, Engine::Vector2 at) override {
    _queue.Send(action, at);
    static constexpr const char* names[] = {"down", "move", "up"};
    // The shortest forms that read back as the same floats, so that the run replays exactly.
    _lines += fmt::format("{} {} {} {}\n", frame, names[static_cast<int>(action)], at.x, at.y);
  }
  const std::string& Lines() const { return _lines; }

  /// Of the frame about to be stepped, counted from 1 at the first.
  std::int64_t frame = 0;

 private:
  QueueSink _queue;
  std::string _lines;
};

Ostwick::StorageManager& Progress(Engine::Application& app) {
  return *app.Service<Injection::Injector>().ProjectContainer().Resolve<Ostwick::StorageManager>();
}

TEST(AllLevels, EachLevelOfTheBuildListIsWonInTurnFromTheBootScene) {
  Testing::Harness harness(Testing::HarnessOptions{.assets = Testing::ShippedAssets(), .seed = 7});
  Engine::Application& app = harness.App();
  Testing::ComposeGame(app);
  app.Service<Engine::Renderer>();
  Ostwick::StartProject(app);
  app.Scenes().LoadScene(0);
  RecordingSink sink(app);
  TestPlayer player(app, sink);
  auto level = [&] {
    Engine::Scene* active = app.Scenes().ActiveScene();
    return active != nullptr ? active->Name() : std::string();
  };
  auto playUntil = [&](const auto& done, float seconds) {
    for (int frame = 0; frame < static_cast<int>(seconds * 60); ++frame) {
      if (done()) return true;
      ++sink.frame;
      player.Act();
      harness.Step();
    }
    return done();
  };

  std::vector<std::string> opened;
  Engine::EventHandle watch = app.Scenes().sceneLoaded.Add(
      [&](Engine::Scene& scene, Engine::LoadSceneMode) { opened.push_back(scene.Name()); });

  // Every level of the build list in turn, then the one that the game picks to replay after the last.
  const auto& names = app.Scenes().BuildList();
  ASSERT_GT(names.size(), 1u);
  for (std::size_t index = 1; index <= names.size(); ++index) {
    const bool replay = index == names.size();
    const std::size_t loadsBefore = opened.size();
    ASSERT_TRUE(playUntil(
        [&] { return opened.size() > loadsBefore && opened.back() != "boot" && level() == opened.back(); }, 20))
        << "level " << index << " opens";
    const std::string name = level();
    if (!replay) {
      ASSERT_EQ(name, names[index]);
    } else {
      const int number = std::stoi(name);
      EXPECT_GE(number, 4) << "the replays are of the later levels";
      EXPECT_LE(number, static_cast<int>(names.size()) - 1);
    }
    ASSERT_EQ(Routes(Testing::ShippedAssets()).count(name), 1u) << "a route for level " << name;
    player.SetPlan(Routes(Testing::ShippedAssets()).at(name));
    ASSERT_TRUE(playUntil(
        [&] {
          auto* driver = Testing::FindInActiveScene<ArcadeIdle::Global::LevelManager>(app);
          return driver != nullptr && driver->LevelRunning();
        },
        10))
        << "level " << name << " starts on the play button";
    const float start = app.GetTime().GetTime();
    // The driver ends a level once, won or lost; a won one has stored the next level's number.
    ASSERT_TRUE(playUntil(
        [&] {
          auto* driver = Testing::FindInActiveScene<ArcadeIdle::Global::LevelManager>(app);
          return level() == name && driver != nullptr && driver->LevelCompleted();
        },
        90))
        << "level " << name << " ends";
    auto* mover = Testing::FindInActiveScene<Skarvel::Player::SkarvMover>(app);
    ASSERT_EQ(Progress(app).CurrentLevel(), static_cast<int>(index) + 1)
        << "level " << name << " is won; it ended with the faller at y " << mover->GetTransform().Position().y;
    std::cout << "[ level " << name << (replay ? " replayed and" : "") << " won in " << app.GetTime().GetTime() - start
              << " s ]\n";
  }
  watch.Remove();
  harness.ExpectNoErrors();
  // The whole run as an input script, to watch it again: skarvel --headless --seed 7 --input FILE --frames N
  // --screenshot x.png shows any moment of it.
  if (const char* file = std::getenv("SKARVEL_RECORD_INPUT")) Engine::ReplaceFile(file, sink.Lines());
}

}  // namespace
}  // namespace PlayTesting
