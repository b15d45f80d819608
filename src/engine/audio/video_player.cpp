/*
 * Plays a clip by keeping a clock and decoding up to the frame it calls for. Play loads the clip,
 * makes a fresh decoder and hooks Update into the frame's stages once. Update advances the clock
 * and uploads the picture when it changed. Reaching the end or failing drops the decoder and
 * raises endReached.
 */
#include "engine/audio/video_player.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/video_decoder.h"
#include "engine/core/log.h"
#include "engine/scene/application.h"
#include "engine/scene/assets.h"

namespace Engine {

void VideoPlayer::Describe(Type<VideoPlayer>& type) {
  type.Field("video", &VideoPlayer::video)
      .Field("useUnscaledTime", &VideoPlayer::useUnscaledTime)
      .Action("Play", &VideoPlayer::Play)
      .Action("Stop", &VideoPlayer::Stop);
}

VideoPlayer::VideoPlayer() : _texture(std::make_unique<Texture>()) {}

VideoPlayer::~VideoPlayer() = default;

void VideoPlayer::Play() {
  if (!_staged) {
    // After OnLateFrame, so the frame due is in the texture before drawing.
    App().AtStage(Stage::CameraRig, *this, [this] { Update(); });
    _staged = true;
  }
  if (_playing) return;
  try {
    _clip = App().GetAssets().Load<VideoClip>(video);
    _decoder = std::make_unique<VideoDecoder>(*_clip);
  } catch (const std::exception& error) {
    Fail(error.what());
    _endPending = true;
    return;
  }
  _time = 0;
  _playing = true;
  _fresh = true;
  _endPending = false;
}

void VideoPlayer::Stop() {
  _playing = false;
  _endPending = false;
  _decoder.reset();
  _time = 0;
}

void VideoPlayer::OnDisable() { Stop(); }

void VideoPlayer::Fail(const std::string& why) {
  Log::Error("{}: the video \"{}\" cannot play: {}", DebugName(), video, why);
  _playing = false;
  _decoder.reset();
}

void VideoPlayer::End() {
  // Playing is over before the event goes out, so a handler may call Play again without its new
  // decoder being dropped here.
  _playing = false;
  _decoder.reset();
  endReached.Raise(*this);
}

void VideoPlayer::Update() {
  if (_endPending) {
    _endPending = false;
    endReached.Raise(*this);
    return;
  }
  if (!_playing) return;
  if (!_clip) {
    Fail("it is gone");
    End();
    return;
  }
  const Time& time = App().GetTime();
  if (_fresh) {
    _fresh = false;
  } else {
    _time += useUnscaledTime ? time.UnscaledDeltaTime() : time.DeltaTime();
  }
  const VideoClip& clip = *_clip;
  _time = std::min(_time, clip.Length());
  // The small addend lets a product such as 2.9999999999 count as frame 3. At the full length of
  // 90 frames the product is 90, so the limit keeps the last frame, 89, showing.
  const auto due =
      std::min(static_cast<std::int64_t>(std::floor(_time * clip.FrameRate() + 1e-9)), clip.FrameCount() - 1);
  try {
    if (_decoder->DecodeTo(due)) _texture->SetPixels(clip.Width(), clip.Height(), _decoder->Picture());
  } catch (const std::exception& error) {
    Fail(error.what());
    End();
    return;
  }
  if (_time >= clip.Length()) End();
}

}  // namespace Engine
