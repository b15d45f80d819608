#pragma once
/// VideoImage: shows a video player's frames on the raw image beside it, such as the boot scene's splash.
#include "engine/audio/video_player.h"
#include "engine/scene/component.h"

namespace Ostwick {

class VideoImage final : public Engine::Component {
 public:
  static void Describe(Engine::Type<VideoImage>& type) { type.Field("videoPlayer", &VideoImage::videoPlayer); }

  Engine::Ref<Engine::VideoPlayer> videoPlayer;

 private:
  /// The player's texture lives as long as the player, and holds each frame as it comes.
  void OnCreate() override;
};

}  // namespace Ostwick
