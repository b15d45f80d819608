/*
 * Passes the draw to the device behind source; destination's own device isn't consulted here.
 */
#include "engine/graphics/image_effect.h"

#include "engine/graphics/render_device.h"

namespace Engine {

void Blit(const RenderImage& source, const RenderImage& destination, const Material* material) {
  source._device->Blit(source, destination, material);
}

}  // namespace Engine
