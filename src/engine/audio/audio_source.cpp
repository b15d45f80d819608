/*
 * Keeps a clock for the main clip and each one-shot, and makes the device follow it. Play and
 * PlayOneShot only mark a sound as playing and have the AudioSystem track the source; the voice is
 * started later, when the system calls Advance. Advance runs each clock, ends finished sounds and
 * passes settings on, and its result tells the system whether to keep the source. Without a device
 * the clocks run just the same.
 */
#include "engine/audio/audio_source.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/audio_device.h"
#include "engine/audio/audio_system.h"
#include "engine/scene/application.h"
#include "engine/scene/scene_object.h"

namespace Engine {

void AudioSource::Describe(Type<AudioSource>& type) {
  type.Field("clip", &AudioSource::clip)
      .Field("volume", &AudioSource::volume)
      .Field("pitch", &AudioSource::pitch)
      .Field("loop", &AudioSource::loop)
      .Field("playOnAwake", &AudioSource::playOnAwake)
      .Field("mute", &AudioSource::mute)
      .Field("spatialBlend", &AudioSource::spatialBlend)
      .Field("minDistance", &AudioSource::minDistance)
      .Field("maxDistance", &AudioSource::maxDistance)
      .Field("useUnscaledTime", &AudioSource::useUnscaledTime)
      .Action("Play", &AudioSource::Play)
      .Action("Pause", &AudioSource::Pause)
      .Action("Stop", &AudioSource::Stop);
}

AudioSource::~AudioSource() {
  // The system outlives the scenes; without it the device, and every voice, is already gone.
  if (AudioSystem* system = _system.Get()) {
    if (AudioDevice* device = system->Device()) {
      // A voice of -1 is ignored by the device, so sounds that never got one need no check.
      device->Stop(_main.voice);
      for (const Sound& sound : _oneShots) device->Stop(sound.voice);
    }
  }
}

AudioSystem& AudioSource::System() {
  if (!_system) _system = Ref<AudioSystem>(App().Service<AudioSystem>());
  return *_system;
}

void AudioSource::Play() {
  if (!IsActiveAndEnabled()) return;
  // Read before it is cleared, because the steps below differ for a resume.
  const bool resumed = _paused;
  _paused = false;
  if (resumed) {
    // As at a start, the clock runs again from the next frame.
    _main.fresh = _main.playing;
    for (Sound& sound : _oneShots) sound.fresh = true;
  }
  if (!_main.playing && clip) {
    // A copy of the field, so that Advance can notice when clip is changed during play.
    _main.clip = clip;
    // The time may have been set for a longer clip than the one now given.
    _main.time = std::min(_main.time, clip->Length());
    _main.playing = true;
    _main.fresh = true;
  }
  if (_main.playing || (resumed && !_oneShots.empty())) System().Track(*this);
}

void AudioSource::Pause() {
  // With nothing playing there is nothing to hold, and a flag set here would make the next Play
  // act as a resume.
  if (_main.playing || !_oneShots.empty()) _paused = true;
}

void AudioSource::Stop() {
  StopSound(_main);
  for (Sound& sound : _oneShots) StopSound(sound);
  _oneShots.clear();
  _paused = false;
}

void AudioSource::PlayOneShot(Ref<AudioClip> oneShot, float volumeScale) {
  if (!oneShot || !IsActiveAndEnabled()) return;
  Sound& sound = _oneShots.emplace_back();
  sound.clip = std::move(oneShot);
  sound.volumeScale = volumeScale;
  sound.playing = true;
  sound.fresh = true;
  System().Track(*this);
}

bool AudioSource::IsPlaying() const { return !_paused && (_main.playing || !_oneShots.empty()); }

void AudioSource::SetPlaybackTime(float seconds) {
  const Ref<AudioClip>& playing = _main.playing ? _main.clip : clip;
  const double length = playing ? playing->Length() : 0.0;
  _main.time = std::clamp(static_cast<double>(seconds), 0.0, length);
  // Only a running voice has to be moved; otherwise Play starts from the new time.
  _main.jumped = _main.playing;
}

void AudioSource::OnEnable() {
  if (playOnAwake) Play();
}

void AudioSource::OnDisable() { Stop(); }

void AudioSource::OnDestroy() { Stop(); }

void AudioSource::StopSound(Sound& sound) {
  if (sound.voice >= 0) {
    if (AudioSystem* system = _system.Get()) {
      if (AudioDevice* device = system->Device()) device->Stop(sound.voice);
    }
  }
  // The reset also puts the time back to 0, so a main clip that has ended plays from its start
  // next time.
  sound = Sound{};
}

bool AudioSource::AdvanceSound(Sound& sound, double seconds, float rate, bool repeat, AudioDevice* device) {
  if (!sound.clip) return false;  // the clip is gone
  const double length = sound.clip->Length();
  if (sound.fresh) {
    sound.fresh = false;
  } else if (!_paused) {
    // Clip time runs at pitch: 0.1 s at pitch 2 moves 0.2 s on. A negative pitch counts as 0.
    sound.time += seconds * std::max(pitch, 0.0f);
  }
  if (sound.time >= length) {
    if (!repeat || length <= 0) return false;
    // The overshoot is kept so that the loop stays in time: 2.3 s into a 2 s clip becomes 0.3 s.
    sound.time = std::fmod(sound.time, length);
  }
  if (device == nullptr) return true;

  VoiceSettings settings;
  settings.gain = mute ? 0.0f : std::clamp(volume, 0.0f, 1.0f) * sound.volumeScale;
  // The device plays in real time, so it needs the time scale that the scaled seconds already
  // contain: pitch 2 at time scale 0.5 gives rate 1.
  settings.rate = _paused ? 0.0f : std::max(pitch, 0.0f) * rate;
  settings.loop = repeat;
  settings.spatialBlend = spatialBlend;
  settings.position = GetTransform().Position();
  settings.minDistance = minDistance;
  settings.maxDistance = maxDistance;
  if (sound.voice < 0) {
    // If the device has no voice to give, this stays -1 and the next frame tries again from the
    // time reached by then.
    sound.voice = device->Start(*sound.clip, sound.time, settings);
  } else {
    device->Update(sound.voice, sound.time, settings, sound.jumped);
  }
  sound.jumped = false;
  return true;
}

bool AudioSource::Advance(double scaledSeconds, double unscaledSeconds, float timeScale, AudioDevice* device) {
  const double seconds = useUnscaledTime ? unscaledSeconds : scaledSeconds;
  const float rate = useUnscaledTime ? 1.0f : timeScale;
  // Giving the source another clip ends the one it was playing.
  if (_main.playing && _main.clip != clip) StopSound(_main);
  if (_main.playing && !AdvanceSound(_main, seconds, rate, loop, device)) StopSound(_main);
  for (Sound& sound : _oneShots) {
    // Stopping only blanks the entry; it is erased after the loop, which must not lose its place.
    if (!AdvanceSound(sound, seconds, rate, false, device)) StopSound(sound);
  }
  std::erase_if(_oneShots, [](const Sound& sound) { return !sound.playing; });
  // Once nothing is left to hold, the pause ends too, so the next Play is a fresh start.
  if (!_main.playing && _oneShots.empty()) _paused = false;
  return _main.playing || !_oneShots.empty();
}

}  // namespace Engine
