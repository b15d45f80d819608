#pragma once
// A soak of the shipped game: seeded random play through the pointer over every level, with the focus lost and
// regained, the game paused and resumed, and the screen resized, while every frame is checked for faults: a line
// logged at error level or worse, a faller outside the shaft (beside or beyond its walls, below its floor), or a
// transform that is not finite.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <map>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/graphics/renderer.h"
#include "engine/scene/application.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_manager.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "gameplay/player/skarv_mover.h"
#include "shell/level/level_manager.h"
#include "tests/play/support/routes.h"
#include "tests/play/support/test_player.h"
#include "tests/support/harness.h"
#include "tests/support/shipped_game.h"

namespace Soak {

/// A number from the environment, or fallback when it is unset or not a number.
inline double Setting(const char* name, double fallback) {
  const char* text = std::getenv(name);
  if (text == nullptr || *text == '\0') return fallback;
  char* end = nullptr;
  const double value = std::strtod(text, &end);
  return end != text ? value : fallback;
}

struct SoakReport {
  std::int64_t frames = 0;
  int focusLosses = 0;
  int pauses = 0;
  int resizes = 0;
  /// Frames drawn, each at a new size.
  std::int64_t draws = 0;
  /// Loads of each level by name: the first of each, then every win's next level and every loss's reload.
  std::map<std::string, int> loads;
  int wins = 0;
  int losses = 0;
  /// Levels left for the next after lossesBeforeSkip losses in a row.
  int skips = 0;
  int faults = 0;
  /// The first faults, as "time s, level: what".
  std::vector<std::string> firstFaults;
};

/// Drives an Application composed with the shipped game, from whichever scene it has open. Each attempt at a level
/// alternates between chaos (the test player's route broken up by random holds, swipes, stray taps and rests) and
/// the route alone, so that both losses and wins come, and every level is reached.
class SoakDriver {
 public:
  SoakDriver(Engine::Application& app, std::uint64_t seed, bool draw) : _app(&app), _random(seed), _draw(draw) {
    _watch = app.Scenes().sceneLoaded.Add([this](Engine::Scene& scene, Engine::LoadSceneMode) { Opened(scene); });
  }
  ~SoakDriver() { _watch.Remove(); }
  SoakDriver(const SoakDriver&) = delete;
  SoakDriver& operator=(const SoakDriver&) = delete;

  /// Plays for frames of 1/60 s each.
  void Run(std::int64_t frames) {
    for (std::int64_t frame = 0; frame < frames; ++frame) {
      Disturb();
      if (_focused) Play();
      _app->Step();
      if (_drawing) {
        Engine::Renderer& renderer = _app->Service<Engine::Renderer>();
        renderer.ClearSurface();
        _drawing = false;
        _report.draws = renderer.FramesDrawn();
      }
      ++_report.frames;
      Check();
    }
  }

  const SoakReport& Report() const { return _report; }

 private:
  enum class Mode { Route, Hold, Swipe, Rest, Taps };
  static constexpr int lossesBeforeSkip = 4;

  double Now() const { return static_cast<double>(_report.frames) / 60.0; }
  float Uniform(float low, float high) { return std::uniform_real_distribution<float>(low, high)(_random); }
  int Frames(float lowSeconds, float highSeconds) { return static_cast<int>(Uniform(lowSeconds, highSeconds) * 60); }

  void Opened(Engine::Scene& scene) {
    const std::string& name = scene.Name();
    if (PlayTesting::Routes(Testing::ShippedAssets()).count(name) == 0) return;  // the boot scene
    if (_level == name) {
      ++_report.losses;
      ++_lossesInARow;
    } else {
      if (!_level.empty() && !_skipping) ++_report.wins;
      _lossesInARow = 0;
    }
    _skipping = false;
    _level = name;
    ++_report.loads[name];
    _chaos = !_chaos;
    _player.reset();
    _modeLeft = 0;
  }

  /// Focus, pausing and the screen's size, each at random times of its own.
  void Disturb() {
    Engine::Pointer& pointer = _app->GetPointer();
    if (--_focusLeft <= 0) {
      if (_focused) {
        Lift();
        _focused = false;
        _paused = std::bernoulli_distribution(0.5)(_random);
        _app->SetFocus(false);
        if (_paused) _app->SetPaused(true);
        ++_report.focusLosses;
        _report.pauses += _paused ? 1 : 0;
        _focusLeft = Frames(0.2f, 4);
      } else {
        if (_paused) _app->SetPaused(false);
        _app->SetFocus(true);
        _focused = true;
        _paused = false;
        _focusLeft = Frames(10, 60);
      }
    }
    if (--_resizeLeft <= 0) {
      static constexpr glm::vec2 sizes[] = {{1080, 1920}, {720, 1280},  {1440, 2560}, {1080, 2340},
                                            {1536, 2048}, {1920, 1080}, {480, 854},   {1080, 1920}};
      const glm::vec2 size = sizes[std::uniform_int_distribution<int>(0, std::size(sizes) - 1)(_random)];
      Lift();
      pointer.SetScreenSize(size);
      ++_report.resizes;
      _resizeLeft = Frames(5, 40);
      if (_draw) {
        // One frame drawn at the new size: the renderer's surface follows the screen.
        _app->Service<Engine::Renderer>().RenderOffscreen(glm::ivec2(size));
        _drawing = true;
      }
    }
  }

  void Play() {
    if (_lossesInARow >= lossesBeforeSkip && !_skipping) return Skip();
    auto* driver = Testing::FindInActiveScene<ArcadeIdle::Global::LevelManager>(*_app);
    if (!_player) {
      PlayTesting::Plan plan;
      const auto& routes = PlayTesting::Routes(Testing::ShippedAssets());
      if (auto found = routes.find(_level); found != routes.end()) plan = found->second;
      _player.emplace(*_app, _sink, plan);
    }
    const bool running = driver != nullptr && driver->LevelRunning();
    if (!running || !_chaos) {
      // Screens are passed by their buttons, as a person passes them; a stray tap now and then too.
      if (!running && std::bernoulli_distribution(0.01)(_random)) Tap();
      _player->Act();
      return;
    }
    if (--_modeLeft <= 0) NextMode();
    const glm::vec2 screen = _app->GetPointer().ScreenSize();
    switch (_mode) {
      case Mode::Route: _player->Act(); break;
      case Mode::Hold:
        if (!_down) Press({Uniform(0, screen.x), Uniform(0, screen.y)});
        break;
      case Mode::Swipe:
        if (!_down) Press({Uniform(0, screen.x), Uniform(0, screen.y)});
        _at += _velocity / 60.0f;
        _sink.Send(Engine::PointerAction::Move, _at);
        break;
      case Mode::Rest: Lift(); break;
      case Mode::Taps:
        if (std::bernoulli_distribution(0.1)(_random)) Tap();
        break;
    }
  }

  /// A level lost again and again is left for the next in the build list, opened directly, so that every level has
  /// its turn.
  void Skip() {
    const auto& names = _app->Scenes().BuildList();
    auto at = std::find(names.begin(), names.end(), _level);
    if (at == names.end()) return;
    ++at;
    if (at == names.end()) at = names.begin() + 1;
    Lift();
    _skipping = true;
    ++_report.skips;
    _app->Scenes().LoadScene(*at);
  }

  void NextMode() {
    Lift();
    // The route's own player starts afresh, so that its idea of the finger matches the pointer.
    _player.reset();
    const int pick = std::discrete_distribution<int>({5, 2, 3, 1, 1})(_random);
    _mode = static_cast<Mode>(pick);
    _modeLeft = Frames(0.3f, 3);
    _velocity = {Uniform(-3000, 3000), Uniform(-1500, 1500)};
    if (_mode == Mode::Route) Play();
  }

  void Press(glm::vec2 at) {
    _at = at;
    _sink.Send(Engine::PointerAction::Down, at);
    _down = true;
  }
  void Lift() {
    if (_down) _sink.Send(Engine::PointerAction::Up, _at);
    _down = false;
  }
  void Tap() {
    Lift();
    const glm::vec2 screen = _app->GetPointer().ScreenSize();
    const glm::vec2 at{Uniform(0, screen.x), Uniform(0, screen.y)};
    _sink.Send(Engine::PointerAction::Down, at);
    _sink.Send(Engine::PointerAction::Up, at);
  }

  void Fault(const std::string& what) {
    ++_report.faults;
    if (_report.firstFaults.size() < 20) {
      _report.firstFaults.push_back(fmt::format("{:.2f} s, level {}: {}", Now(), _level, what));
    }
  }

  static bool Finite(const Engine::Vector3& v) {
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
  }

  void Check() {
    Engine::ConsoleLog& log = _app->GetLog();
    for (const auto& line : log.Lines()) {
      if (line.level >= Engine::LogLevel::Error) Fault(fmt::format("[{}] {}", Engine::ToString(line.level), line.text));
    }
    log.Clear();  // the kept lines would otherwise grow with the run

    Engine::Scene* level = _app->Scenes().ActiveScene();
    auto* faller = Testing::FindInActiveScene<Skarvel::Player::SkarvMover>(*_app);
    if (level == nullptr || faller == nullptr) return;
    const Engine::Transform& transform = faller->GetTransform();
    const Engine::Vector3 at = transform.Position();
    const Engine::Quaternion turn = transform.Rotation();
    if (!Finite(at) || !Finite(transform.LossyScale()) || !std::isfinite(turn.x) || !std::isfinite(turn.y) ||
        !std::isfinite(turn.z) || !std::isfinite(turn.w)) {
      return Fault(fmt::format("the faller's transform is not finite, at ({}, {}, {})", at.x, at.y, at.z));
    }
    const Engine::SceneObject* left = level->Find("Shaft/Left Wall");
    const Engine::SceneObject* right = level->Find("Shaft/Right Wall");
    const Engine::SceneObject* floor = level->Find("Floor");
    if (left != nullptr && at.x <= left->GetTransform().Position().x) {
      Fault(fmt::format("the faller is beyond the left wall (x {}), at ({}, {})", left->GetTransform().Position().x,
                        at.x, at.y));
    }
    if (right != nullptr && at.x >= right->GetTransform().Position().x) {
      Fault(fmt::format("the faller is beyond the right wall (x {}), at ({}, {})", right->GetTransform().Position().x,
                        at.x, at.y));
    }
    if (floor != nullptr && at.y <= floor->GetTransform().Position().y) {
      Fault(fmt::format("the faller is below the floor (y {}), at ({}, {})", floor->GetTransform().Position().y, at.x,
                        at.y));
    }
  }

  Engine::Application* _app;
  std::mt19937_64 _random;
  bool _draw;
  Engine::EventHandle _watch;
  PlayTesting::QueueSink _sink{*_app};
  std::optional<PlayTesting::TestPlayer> _player;
  SoakReport _report;
  std::string _level;
  bool _chaos = false;
  int _lossesInARow = 0;
  bool _skipping = false;
  Mode _mode = Mode::Route;
  int _modeLeft = 0;
  glm::vec2 _at{540, 700};
  glm::vec2 _velocity{0, 0};
  bool _down = false;
  bool _focused = true;
  bool _paused = false;
  int _focusLeft = 600;
  int _resizeLeft = 300;
  bool _drawing = false;
};

}  // namespace Soak
