#pragma once
/// OffscreenSurface: an image in device memory that the renderer can draw into, in a graphics context of the
/// process's own: for tests that read pixels back, for screenshots of headless runs and for checking shaders.
#include "engine/graphics/image_file.h"
#include "engine/graphics/render_surface.h"

namespace Engine {

class OffscreenSurface final : public RenderSurface {
 public:
  /// Throws std::runtime_error saying why when no context can be made.
  explicit OffscreenSurface(glm::ivec2 size);
  ~OffscreenSurface() override;

  glm::ivec2 DrawableSize() const override { return _size; }
  void MakeCurrent() override;
  unsigned Framebuffer() const override { return _framebuffer; }
  const void* Context() const override;

  /// The whole surface, bars and all, rows from the top.
  Image ReadPixels();

  /// Makes the process's own context current, making it first if need be. The context is made once and kept until
  /// the process ends: the graphics driver cannot be unloaded and loaded again cleanly. Throws std::runtime_error
  /// when it cannot be made (no graphics driver, no OpenGL ES 3).
  static void MakeProcessContextCurrent();
  /// The process's own context, or nullptr while it has not been made.
  static const void* ProcessContext();

 private:
  glm::ivec2 _size;
  unsigned _framebuffer = 0;
  unsigned _color = 0;
};

}  // namespace Engine
