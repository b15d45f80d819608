#pragma once
/// Window: the game's one window on the desktop, portrait and sized to fit it, with the OpenGL ES 3 context the
/// renderer draws with. It turns the desktop's events into the game's: the mouse and the first touch into the one
/// Pointer (in pixels of the game's screen, which is letterboxed into the window), focus, pause and quit into the
/// Application's.
#include <memory>
#include <stdexcept>
#include <string>

#include "engine/graphics/letterbox.h"
#include "engine/graphics/render_surface.h"
#include "engine/window/frame_pacer.h"

namespace Engine {

class Application;

/// Why the window cannot open, in one line a player can act on.
class WindowError : public std::runtime_error {
 public:
  explicit WindowError(const std::string& what) : std::runtime_error(what) {}
};

struct WindowOptions {
  std::string title = "Skarvel";
  /// Screen points; zero: 9:16, as large as fits the desktop.
  glm::ivec2 size{0, 0};
  /// Accept SDL's offscreen driver, which it picks when there is no display (tests only: a player would see nothing).
  bool allowOffscreen = false;
};

class Window final : public RenderSurface {
 public:
  /// Throws WindowError when there is no display or no OpenGL ES 3 context.
  explicit Window(const WindowOptions& options = {});
  ~Window() override;

  glm::ivec2 DrawableSize() const override;
  void MakeCurrent() override;
  const void* Context() const override { return _context; }

  /// Screen points, as the desktop counts them (the drawable may have more pixels on a dense display).
  glm::ivec2 Size() const;
  /// Where the game's screen (screen pixels) lies in the drawable now.
  Letterbox CurrentLetterbox(glm::vec2 screen) const;

  /// Hands the events that came since the last call to app: pointer events to its Pointer, in game pixels; focus,
  /// minimising or backgrounding, and closing to SetFocus, SetPaused and Quit.
  void PumpEvents(Application& app);
  /// Shows the frame drawn; paces itself to framesPerSecond when above 0 (vsync off), else to the display.
  void Present(int framesPerSecond);

 private:
  void* _window = nullptr;   // SDL_Window
  void* _context = nullptr;  // SDL_GLContext
  FramePacer _pacer;
  int _swapInterval = -1;
  bool _mouseDown = false;
  long long _finger = -1;  // the touch that drives the pointer; -1: none
};

}  // namespace Engine
