#pragma once
/// The frame's targets on the device: the working target cameras draw into (multisampled when asked), the frame
/// image it resolves to, and the images effects chain through.
#include <glm/glm.hpp>

#include "engine/graphics/render_device.h"

namespace Engine::Gpu {

/// A colour texture to draw into, with a depth buffer where cameras draw, or a depth texture where effects read
/// a camera's depth.
struct ColorTarget {
  enum class Depth { None, Buffer, Texture };
  unsigned framebuffer = 0;
  unsigned texture = 0;
  unsigned depth = 0;
  unsigned depthTexture = 0;

  void Make(glm::ivec2 size, Depth withDepth);
  void Free();
};

/// Colour and depth of 4 samples a pixel, resolved into a ColorTarget.
struct MultisampleTarget {
  unsigned framebuffer = 0;
  unsigned color = 0;
  unsigned depth = 0;

  void Make(glm::ivec2 size);
  void Free();
};

struct Device::Targets {
  glm::ivec2 size{0, 0};
  bool multisampling = false;
  ColorTarget frame;
  MultisampleTarget multisample;
  ColorTarget effectSource;
  ColorTarget effects[2];

  unsigned Working() const { return multisampling ? multisample.framebuffer : frame.framebuffer; }
  void Free();
};

}  // namespace Engine::Gpu
