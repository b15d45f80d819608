/*
 * Opens an SDL window with an OpenGL ES 3 context, and undoes each finished step if a later one
 * fails. Once a frame PumpEvents drains SDL's queue into the application, and Present swaps the
 * buffers and waits as the frame rate asks. Mouse and touch share one pointer: _mouseDown and
 * _finger record which of them holds it, and the other is ignored until it lets go.
 */
#include "engine/window/window.h"

#include <SDL2/SDL.h>
#include <fmt/format.h>

#include <algorithm>
#include <cstring>

#include "engine/scene/application.h"

namespace Engine {

namespace {

SDL_Window* Handle(void* window) { return static_cast<SDL_Window*>(window); }

/// 9:16 at nine tenths of the desktop's usable height, narrowed if the desktop is narrower still.
glm::ivec2 FitDesktop() {
  // The usable bounds leave out task bars and docks; the whole display is the second choice, and
  // 720 by 1280 stays if both queries fail.
  SDL_Rect usable{0, 0, 720, 1280};
  if (SDL_GetDisplayUsableBounds(0, &usable) != 0) SDL_GetDisplayBounds(0, &usable);
  // A usable area of 1920 by 1040 gives 526 by 936. One of 500 by 1000 first gives 506 by 900,
  // wider than the 450 allowed, and so becomes 450 by 800.
  int height = usable.h * 9 / 10;
  int width = height * 9 / 16;
  if (width > usable.w * 9 / 10) {
    width = usable.w * 9 / 10;
    height = width * 16 / 9;
  }
  return {std::max(width, 90), std::max(height, 160)};
}

}  // namespace

Window::Window(const WindowOptions& options) {
  // Makes SDL create the context through EGL rather than GLX on X11; it has to be set before the
  // window exists.
  SDL_SetHint(SDL_HINT_VIDEO_X11_FORCE_EGL, "1");
  // One pointer: touches do not also arrive as mouse events, nor the mouse as touches.
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    throw WindowError(fmt::format("Skarvel cannot open a window ({}); run it with --headless", SDL_GetError()));
  }
  const char* driver = SDL_GetCurrentVideoDriver();
  // SDL can start its video without a display by falling back on these drivers, so a successful
  // init alone does not prove that a player will see anything.
  const bool offscreen =
      driver == nullptr || std::strcmp(driver, "offscreen") == 0 || std::strcmp(driver, "dummy") == 0;
  if (offscreen && !options.allowOffscreen) {
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    throw WindowError("Skarvel found no display to open its window on; run it with --headless");
  }
  // SDL reads these attributes when it creates the window and the context, so they come before
  // both.
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
  // The renderer draws into targets of its own and copies the frame in: the window needs neither depth nor samples.
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
  SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 0);
  SDL_GL_SetAttribute(SDL_GL_MULTISAMPLEBUFFERS, 0);
  const glm::ivec2 size = options.size.x > 0 && options.size.y > 0 ? options.size : FitDesktop();
  _window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y,
                             SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  if (_window == nullptr) {
    // Copied first, because the clean-up calls below may overwrite SDL's error text. The
    // destructor does not run when a constructor throws, so each failing path cleans up for
    // itself.
    const std::string error = SDL_GetError();
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    throw WindowError(fmt::format("Skarvel cannot open a window ({}); run it with --headless", error));
  }
  _context = SDL_GL_CreateContext(Handle(_window));
  if (_context == nullptr) {
    const std::string error = SDL_GetError();
    SDL_DestroyWindow(Handle(_window));
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    throw WindowError(fmt::format("Skarvel needs OpenGL ES 3, which this display does not give ({})", error));
  }
  // The same least size that FitDesktop returns.
  SDL_SetWindowMinimumSize(Handle(_window), 90, 160);
}

Window::~Window() {
  // In reverse order of creation: the context goes before its window, and the video subsystem
  // last.
  SDL_GL_DeleteContext(static_cast<SDL_GLContext>(_context));
  SDL_DestroyWindow(Handle(_window));
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

glm::ivec2 Window::DrawableSize() const {
  glm::ivec2 size{0, 0};
  SDL_GL_GetDrawableSize(Handle(_window), &size.x, &size.y);
  return size;
}

glm::ivec2 Window::Size() const {
  glm::ivec2 size{0, 0};
  SDL_GetWindowSize(Handle(_window), &size.x, &size.y);
  return size;
}

void Window::MakeCurrent() {
  // Switching contexts can be costly, so nothing is done when this one is already current on the
  // calling thread.
  if (SDL_GL_GetCurrentContext() != _context) SDL_GL_MakeCurrent(Handle(_window), static_cast<SDL_GLContext>(_context));
}

Letterbox Window::CurrentLetterbox(glm::vec2 screen) const { return Letterbox::Fit(DrawableSize(), screen); }

void Window::PumpEvents(Application& app) {
  Pointer& pointer = app.GetPointer();
  // Taken once for the whole batch of events, so a resize among them affects pointer positions
  // from the next call on.
  const Letterbox box = CurrentLetterbox(pointer.ScreenSize());
  const glm::vec2 points(Size());
  // Mouse positions come in screen points; the letterbox is in drawable pixels.
  const glm::vec2 pixelsPerPoint = points.x > 0 && points.y > 0 ? glm::vec2(box.drawable) / points : glm::vec2(1, 1);
  // With a window of 450 by 800 points and a drawable of 900 by 1600 pixels the factor is 2, so
  // the mouse at (100, 50) is at drawable pixel (200, 100).
  auto atPoint = [&](float x, float y) { return box.DrawableToScreen(glm::vec2(x, y) * pixelsPerPoint); };
  // SDL gives touches as fractions of the window, so 0.5 across a 900 pixel drawable is pixel 450,
  // with no need for the point size.
  auto atTouch = [&](float x, float y) { return box.DrawableToScreen(glm::vec2(x, y) * glm::vec2(box.drawable)); };

  SDL_Event event;
  while (SDL_PollEvent(&event) != 0) {
    switch (event.type) {
      case SDL_QUIT:
      case SDL_APP_TERMINATING: app.Quit(); break;
      case SDL_APP_WILLENTERBACKGROUND:
      case SDL_APP_DIDENTERBACKGROUND: app.SetPaused(true); break;
      case SDL_APP_WILLENTERFOREGROUND:
      case SDL_APP_DIDENTERFOREGROUND: app.SetPaused(false); break;
      case SDL_WINDOWEVENT:
        switch (event.window.event) {
          case SDL_WINDOWEVENT_FOCUS_GAINED: app.SetFocus(true); break;
          case SDL_WINDOWEVENT_FOCUS_LOST: app.SetFocus(false); break;
          case SDL_WINDOWEVENT_MINIMIZED:
          case SDL_WINDOWEVENT_HIDDEN: app.SetPaused(true); break;
          case SDL_WINDOWEVENT_RESTORED:
          case SDL_WINDOWEVENT_SHOWN:
          case SDL_WINDOWEVENT_MAXIMIZED: app.SetPaused(false); break;
          case SDL_WINDOWEVENT_CLOSE: app.Quit(); break;
          default: break;
        }
        break;
      case SDL_MOUSEBUTTONDOWN:
        // A press is dropped while a finger drives the pointer, else one pointer would get two
        // Downs.
        if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT || _finger >= 0) break;
        _mouseDown = true;
        // Held while pressed, so that a release outside the window still arrives.
        SDL_CaptureMouse(SDL_TRUE);
        pointer.Push(
            {PointerAction::Down, atPoint(static_cast<float>(event.button.x), static_cast<float>(event.button.y))});
        break;
      case SDL_MOUSEMOTION:
        // Moves pass without a button held too, so the pointer's position follows a hovering
        // mouse.
        if (event.motion.which == SDL_TOUCH_MOUSEID || _finger >= 0) break;
        pointer.Push(
            {PointerAction::Move, atPoint(static_cast<float>(event.motion.x), static_cast<float>(event.motion.y))});
        break;
      case SDL_MOUSEBUTTONUP:
        // Only a press that was passed on gets its Up; the release of one ignored during a touch
        // ends here.
        if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT || !_mouseDown) break;
        _mouseDown = false;
        SDL_CaptureMouse(SDL_FALSE);
        pointer.Push(
            {PointerAction::Up, atPoint(static_cast<float>(event.button.x), static_cast<float>(event.button.y))});
        break;
      case SDL_FINGERDOWN:
        // The first finger keeps the pointer until it lifts; further fingers are ignored, as their
        // ids do not match in the motion and up cases.
        if (_finger >= 0 || _mouseDown) break;
        _finger = static_cast<long long>(event.tfinger.fingerId);
        pointer.Push({PointerAction::Down, atTouch(event.tfinger.x, event.tfinger.y)});
        break;
      case SDL_FINGERMOTION:
        if (static_cast<long long>(event.tfinger.fingerId) != _finger) break;
        pointer.Push({PointerAction::Move, atTouch(event.tfinger.x, event.tfinger.y)});
        break;
      case SDL_FINGERUP:
        if (static_cast<long long>(event.tfinger.fingerId) != _finger) break;
        _finger = -1;
        pointer.Push({PointerAction::Up, atTouch(event.tfinger.x, event.tfinger.y)});
        break;
      default: break;
    }
  }
}

void Window::Present(int framesPerSecond) {
  // Pacing by hand needs the display's pacing off, or the two would fight.
  const int interval = framesPerSecond > 0 ? 0 : 1;
  // _swapInterval starts at -1, which matches neither value, so the first call sets it. The
  // interval belongs to the current context, hence MakeCurrent before it.
  if (interval != _swapInterval) {
    MakeCurrent();
    SDL_GL_SetSwapInterval(interval);
    _swapInterval = interval;
  }
  SDL_GL_SwapWindow(Handle(_window));
  // At 0 or less this returns at once and resets the pacer's rate, so a later change back to a
  // fixed rate starts a fresh schedule.
  _pacer.Wait(framesPerSecond);
}

}  // namespace Engine
