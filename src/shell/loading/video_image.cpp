/*
 * Points the raw image at the player's target texture once, at creation, and throws if there is no
 * RawImage.
 */
#include "shell/loading/video_image.h"

#include <stdexcept>

#include "engine/ui/raw_image.h"

namespace Ostwick {

void VideoImage::OnCreate() {
  auto* image = GetComponent<Engine::RawImage>();
  if (image == nullptr) throw std::logic_error("a VideoImage needs a RawImage on its object");
  image->texture = videoPlayer->TargetTexture();
}

}  // namespace Ostwick
