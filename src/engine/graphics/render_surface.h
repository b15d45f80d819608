#pragma once
/// RenderSurface: somewhere the renderer can put its frames, with the graphics context that draws there: a window,
/// or an image in memory.
#include <glm/glm.hpp>

#include "engine/core/ref.h"

namespace Engine {

class RenderSurface : public Object {
 public:
  /// Pixels of the surface (a window's drawable, not its size in screen points).
  virtual glm::ivec2 DrawableSize() const = 0;
  /// Makes the surface's context the one this thread draws with.
  virtual void MakeCurrent() = 0;
  /// The device framebuffer the frame goes to; 0 for a window's own.
  virtual unsigned Framebuffer() const { return 0; }
  /// Names the graphics context: what the renderer made on the device belongs to it.
  virtual const void* Context() const = 0;
};

}  // namespace Engine
