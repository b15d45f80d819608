#pragma once
/// VideoPlayer: plays a video from the assets folder into a texture that an image or a renderer shows, on the
/// engine's clock, and says when it has ended. A video that cannot play ends at once, so nothing waits for it.
#include <memory>
#include <string>

#include "engine/audio/video_clip.h"
#include "engine/core/event.h"
#include "engine/graphics/texture.h"
#include "engine/scene/component.h"

namespace Engine {

class VideoDecoder;

class VideoPlayer : public Component {
 public:
  static void Describe(Type<VideoPlayer>& type);

  /// The .ogv file in the assets folder, without extension: "video/splash".
  std::string video;
  /// Counts real frame time, so a time scale of 0 does not hold it.
  bool useUnscaledTime = false;

  /// Raised once each time the video reaches its end, in the frame it does; also in the frame that Play found
  /// it missing or damaged.
  Event<VideoPlayer&> endReached;

  VideoPlayer();
  ~VideoPlayer() override;

  /// Plays the video from the start; its first frame shows this frame. Does nothing while playing. A missing or
  /// damaged video is logged as an error naming its file, and ends this frame.
  void Play();
  /// Ends playing without raising endReached; the last frame stays in the texture.
  void Stop();
  bool IsPlaying() const { return _playing; }
  /// Seconds into the video.
  float PlaybackTime() const { return static_cast<float>(_time); }
  /// Seconds; 0 until the video has been found.
  float Length() const { return _clip ? static_cast<float>(_clip->Length()) : 0.0f; }
  /// The frame showing now, at the picture's size; it lives as long as this player.
  Ref<Texture> TargetTexture() const { return Ref<Texture>(*_texture); }

 protected:
  void OnDisable() override;

 private:
  /// A frame of the stage: runs the clock, shows the frame due, and raises the end.
  void Update();
  /// Stops and raises endReached.
  void End();
  /// Logs why the video cannot play, and stops.
  void Fail(const std::string& why);

  std::unique_ptr<Texture> _texture;
  Ref<VideoClip> _clip;
  std::unique_ptr<VideoDecoder> _decoder;
  double _time = 0;
  bool _playing = false;
  bool _fresh = false;       ///< Started this frame: the clock runs from next frame.
  bool _endPending = false;  ///< Could not play: the end is raised at this frame's stage.
  bool _staged = false;
};

}  // namespace Engine
