/*
 * Keeps one hidden OpenGL ES context for the process and gives each surface a colour-only
 * framebuffer in it. The public calls reach the context through Handles, which creates it on first
 * use and remembers a failure. Constructing, destroying and reading a surface each make that
 * context current first, because GL calls act on whichever context is current.
 */
#include "engine/graphics/offscreen_surface.h"

#include <GLES3/gl3.h>
#include <SDL2/SDL.h>
#include <fmt/format.h>

#include <algorithm>
#include <stdexcept>
#include <string>

namespace Engine {

namespace {

/// The process's own context, on a hidden window. Never torn down (see MakeProcessContextCurrent), so it holds
/// plain handles.
struct ProcessContextHandles {
  SDL_Window* window = nullptr;
  SDL_GLContext context = nullptr;
  std::string error;
};

ProcessContextHandles MakeHandles() {
  ProcessContextHandles handles;
  // The hint only matters before the video subsystem starts, so a driver that is already running
  // is kept.
  if (SDL_WasInit(SDL_INIT_VIDEO) == 0) {
    // Whether or not there is a display: this context never shows anything.
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
  }
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    handles.error = fmt::format("the offscreen video driver cannot start: {}", SDL_GetError());
    return handles;
  }
  // SDL reads these attributes when it creates the window and context, so they have to be set
  // before both.
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  // Drawing goes to a surface's own framebuffer, so the window needs no depth, stencil or
  // multisample buffers.
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
  SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 0);
  SDL_GL_SetAttribute(SDL_GL_MULTISAMPLEBUFFERS, 0);
  handles.window = SDL_CreateWindow("skarvel offscreen", 0, 0, 16, 16, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
  if (handles.window == nullptr) {
    handles.error = fmt::format("no window for an OpenGL ES 3 context: {}", SDL_GetError());
    return handles;
  }
  handles.context = SDL_GL_CreateContext(handles.window);
  if (handles.context == nullptr) {
    handles.error = fmt::format("no OpenGL ES 3 context: {}", SDL_GetError());
  }
  return handles;
}

ProcessContextHandles& Handles() {
  // The static is initialised once, so after a failure later calls report the same stored error
  // rather than trying again.
  static ProcessContextHandles handles = MakeHandles();
  return handles;
}

}  // namespace

void OffscreenSurface::MakeProcessContextCurrent() {
  ProcessContextHandles& handles = Handles();
  if (handles.context == nullptr) throw std::runtime_error("Cannot draw offscreen: " + handles.error);
  if (SDL_GL_GetCurrentContext() != handles.context) SDL_GL_MakeCurrent(handles.window, handles.context);
}

// Goes through Handles, so asking also creates the context if that has not been tried yet; the
// result is null when creation failed.
const void* OffscreenSurface::ProcessContext() { return Handles().context; }

// Each side is at least 1, so a request for 0 by 720 becomes 1 by 720 and the storage is never
// empty.
OffscreenSurface::OffscreenSurface(glm::ivec2 size) : _size(glm::max(size, glm::ivec2(1))) {
  MakeProcessContextCurrent();
  glGenFramebuffers(1, &_framebuffer);
  glBindFramebuffer(GL_FRAMEBUFFER, _framebuffer);
  glGenRenderbuffers(1, &_color);
  glBindRenderbuffer(GL_RENDERBUFFER, _color);
  glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, _size.x, _size.y);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, _color);
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

OffscreenSurface::~OffscreenSurface() {
  // Framebuffer and renderbuffer names belong to a context, so deleting them under another one
  // could hit that context's objects.
  MakeProcessContextCurrent();
  glDeleteFramebuffers(1, &_framebuffer);
  glDeleteRenderbuffers(1, &_color);
}

void OffscreenSurface::MakeCurrent() { MakeProcessContextCurrent(); }

const void* OffscreenSurface::Context() const { return ProcessContext(); }

Image OffscreenSurface::ReadPixels() {
  MakeCurrent();
  // The cast comes first so that the product is computed in size_t rather than int.
  Image image{_size.x, _size.y, std::vector<std::uint8_t>(static_cast<std::size_t>(_size.x) * _size.y * 4)};
  std::vector<std::uint8_t> bottomUp(image.rgba.size());
  glBindFramebuffer(GL_READ_FRAMEBUFFER, _framebuffer);
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadPixels(0, 0, _size.x, _size.y, GL_RGBA, GL_UNSIGNED_BYTE, bottomUp.data());
  const std::size_t row = static_cast<std::size_t>(_size.x) * 4;
  for (int y = 0; y < _size.y; ++y) {
    // GL returns the bottom row first, so rows are copied in reverse: at height 3, output row 0
    // comes from row 2.
    std::copy_n(bottomUp.begin() + static_cast<std::ptrdiff_t>(row * static_cast<std::size_t>(_size.y - 1 - y)), row,
                image.rgba.begin() + static_cast<std::ptrdiff_t>(row * static_cast<std::size_t>(y)));
  }
  return image;
}

}  // namespace Engine
