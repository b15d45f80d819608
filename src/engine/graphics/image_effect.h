#pragma once
/// ImageEffect: a component on a camera's object that reworks the camera's finished image with a full-screen pass,
/// after the camera has drawn and before the UI. Effects on one camera run in the order of their components.
#include "engine/scene/component.h"

namespace Engine {

class Material;
namespace Gpu {
class Device;
}

/// A frame on the graphics device, lent to an effect for the length of one OnRenderImage call.
class RenderImage {
 public:
  RenderImage(Gpu::Device& device, unsigned texture, unsigned framebuffer, int width, int height)
      : _device(&device), _texture(texture), _framebuffer(framebuffer), _width(width), _height(height) {}

  int Width() const { return _width; }
  int Height() const { return _height; }

  /// Draws source into destination through material's shader, with source as its "_MainTex"; without a material it
  /// copies source unchanged.
  friend void Blit(const RenderImage& source, const RenderImage& destination, const Material* material);
  friend void Blit(const RenderImage& source, const RenderImage& destination) { Blit(source, destination, nullptr); }

 private:
  friend class Gpu::Device;
  Gpu::Device* _device;  // lent for the call
  unsigned _texture;     // 0 for an image that can only be drawn into
  unsigned _framebuffer;
  int _width;
  int _height;
};

void Blit(const RenderImage& source, const RenderImage& destination, const Material* material);

class ImageEffect : public Component {
 public:
  /// Must fill destination, normally by Blit from source. Not called headless.
  virtual void OnRenderImage(const RenderImage& source, const RenderImage& destination) = 0;
};

}  // namespace Engine
