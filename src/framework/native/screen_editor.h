#pragma once
/// ScreenEditor: the screen's measures for running without the native plugin: a scale factor of 1 and the size of
/// the game's screen now. Nothing in the game uses it; the screen manager always asks the plugin.
namespace Engine {
class Application;
}

namespace Vexmoor::Native {

class ScreenEditor final {
 public:
  explicit ScreenEditor(Engine::Application& app) : _app(&app) {}

  int GetScreenScaleFactor() const { return 1; }
  int GetScreenWidth() const;
  int GetScreenHeight() const;

 private:
  Engine::Application* _app;  // outlives this
};

}  // namespace Vexmoor::Native
