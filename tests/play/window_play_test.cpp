// The shipped game in a real window on a real display, played by the test player through real pointer events: its
// presses and swipes go to the X server as a mouse would (xdotool), and come back to the game through the window.
// It runs where a display and xdotool are (CI runs it under Xvfb with SKARVEL_WINDOW_PLAY=1); elsewhere it is
// skipped.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

#include "engine/graphics/renderer.h"
#include "engine/scene/application.h"
#include "engine/scene/scene_manager.h"
#include "engine/window/window.h"
#include "shell/installers/start_project.h"
#include "shell/level/level_manager.h"
#include "tests/play/support/test_player.h"
#include "tests/support/harness.h"
#include "tests/support/shipped_game.h"
#include "tests/support/temp_folder.h"

namespace PlayTesting {
namespace {

/// Runs a command and gives its standard output.
std::string Output(const std::string& command) {
  std::string text;
  if (FILE* pipe = popen(command.c_str(), "r")) {
    char buffer[256];
    while (std::fgets(buffer, sizeof buffer, pipe) != nullptr) text += buffer;
    pclose(pipe);
  }
  return text;
}

/// The test player's presses as mouse events of the X server, aimed at the game's window: each frame's events go
/// in one xdotool call, which returns once the server has them.
class MouseSink final : public PointerSink {
 public:
  MouseSink(Engine::Window& window, std::string windowId) : _window(&window), _id(std::move(windowId)) {}

  void Send(Engine::PointerAction action, Engine::Vector2 at) override {
    const auto box = _window->CurrentLetterbox({1080, 1920});
    const glm::ivec2 size = _window->Size();
    const float toPoints = static_cast<float>(size.x) / static_cast<float>(box.drawable.x);
    const float x = (static_cast<float>(box.offset.x) + at.x * box.Scale()) * toPoints;
    const float y = static_cast<float>(size.y) - (static_cast<float>(box.offset.y) + at.y * box.Scale()) * toPoints;
    _commands += " mousemove --window " + _id + " " + std::to_string(static_cast<int>(x)) + " " +
                 std::to_string(static_cast<int>(y));
    if (action == Engine::PointerAction::Down) _commands += " mousedown 1";
    if (action == Engine::PointerAction::Up) _commands += " mouseup 1";
  }
  void Flush() {
    if (_commands.empty()) return;
    Output("xdotool" + _commands + " sleep 0.005");
    _commands.clear();
  }

 private:
  Engine::Window* _window;
  std::string _id;
  std::string _commands;
};

TEST(WindowPlayTest, LevelOneIsWonInARealWindowThroughRealPointerEvents) {
  if (std::getenv("SKARVEL_WINDOW_PLAY") == nullptr) GTEST_SKIP() << "set SKARVEL_WINDOW_PLAY=1 on a display";
  Testing::TempFolder data;
  auto window = std::make_unique<Engine::Window>(Engine::WindowOptions{.size = {540, 960}});
  Engine::ApplicationOptions options;
  options.dataFolder = data.Path();
  options.assetsFolder = Testing::ShippedAssets();
  options.seed = 7;
  Engine::Application app(options);
  Testing::ComposeGame(app);
  app.Service<Engine::Renderer>().SetSurface(*window);
  Ostwick::StartProject(app);
  app.Scenes().LoadScene(0);

  std::string id = Output("xdotool search --sync --name '^Skarvel$' | head -n 1");
  while (!id.empty() && (id.back() == '\n' || id.back() == '\r')) id.pop_back();
  ASSERT_FALSE(id.empty()) << "the window is on the display";
  MouseSink sink(*window, id);
  TestPlayer player(app, sink,
                    Plan{.gates = {"Stat gates 1/Good", "Dual shot gate 1/Gate", "Spread shot gate 1/Gate", "Win Line"},
                         .stomps = {"Bouncy 1", "Patrol 2"}});
  auto completed = [&] {
    Engine::Scene* level = app.Scenes().ActiveScene();
    if (level == nullptr || level->Name() != "1") return false;
    for (Engine::SceneObject* root : level->RootObjects()) {
      if (auto* driver = root->GetComponentInChildren<ArcadeIdle::Global::LevelManager>())
        return driver->LevelCompleted();
    }
    return false;
  };
  bool won = false;
  for (int frame = 0; frame < 60 * 150 && !won; ++frame) {
    player.Act();
    sink.Flush();
    window->PumpEvents(app);
    app.Step();
    window->Present(0);
    won = completed();
  }
  EXPECT_TRUE(won);
  for (const auto& line : app.GetLog().Lines()) EXPECT_LT(line.level, Engine::LogLevel::Error) << line.text;
}

}  // namespace
}  // namespace PlayTesting
