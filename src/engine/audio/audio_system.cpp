/*
 * Runs the playing sources once a frame and owns the output they sound on. Sources enter through
 * Track and leave when their Advance reports nothing left to play or hold. Each frame the listener
 * is placed first, then the sources advance, then the device drops what belongs to clips that are
 * gone. The device may be null throughout, and the sources still advance.
 */
#include "engine/audio/audio_system.h"

#include <algorithm>

#include "engine/audio/audio_device.h"
#include "engine/audio/audio_listener.h"
#include "engine/audio/audio_source.h"
#include "engine/core/log.h"
#include "engine/scene/application.h"
#include "engine/scene/scene_object.h"

namespace Engine {

AudioSystem::AudioSystem(Application& app) : _app(&app) {
  // After OnLateFrame and the camera rig, so sounds started anywhere in the frame are heard from this frame on.
  app.AtStage(Stage::CameraRig, *this, [this] { Update(); });
}

AudioSystem::~AudioSystem() = default;

bool AudioSystem::OpenDevice() {
  if (_device) return true;
  _device = AudioDevice::OpenDefault();
  if (!_device && !_saidNoDevice) Log::Info("There is no sound device: the game goes on without sound");
  // Once set this stays set, so repeated failures log one message.
  _saidNoDevice = _saidNoDevice || !_device;
  return _device != nullptr;
}

void AudioSystem::OpenLoopback(int sampleRate) {
  // The old output closes before the new one opens; if opening throws, there is no device.
  _device.reset();
  _device = AudioDevice::OpenLoopback(sampleRate);
  // Sources already playing get voices on the new output at the next audio stage.
  for (const Ref<AudioSource>& source : _sources) {
    if (AudioSource* playing = source.Get()) {
      playing->_main.voice = -1;
      for (auto& sound : playing->_oneShots) sound.voice = -1;
    }
  }
  PlaceListener();
}

std::vector<float> AudioSystem::RenderLoopback(int frames) {
  return _device ? _device->Render(frames) : std::vector<float>{};
}

void AudioSystem::SetVolume(float volume) {
  _volume = std::clamp(volume, 0.0f, 1.0f);
  PlaceListener();
}

void AudioSystem::Track(AudioSource& source) {
  // A source listed twice would advance twice a frame and run at double speed.
  if (std::find(_sources.begin(), _sources.end(), &source) == _sources.end()) _sources.emplace_back(source);
}

void AudioSystem::AddListener(AudioListener& listener) {
  if (std::find(_listeners.begin(), _listeners.end(), &listener) == _listeners.end()) _listeners.emplace_back(listener);
}

void AudioSystem::RemoveListener(AudioListener& listener) { std::erase(_listeners, Ref<AudioListener>(listener)); }

void AudioSystem::PlaceListener() {
  if (!_device) return;
  // Listeners that are gone are dropped first, so the front one can be used without a check.
  std::erase_if(_listeners, [](const Ref<AudioListener>& listener) { return !listener; });
  if (_listeners.empty()) {
    // With no listener, sounds are heard from the origin, facing along z.
    _device->SetListener(Vector3(0, 0, 0), Vector3(0, 0, 1), Vector3(0, 1, 0), _volume);
    return;
  }
  const Transform& place = _listeners.front()->GetTransform();
  _device->SetListener(place.Position(), place.Forward(), place.Up(), _volume);
}

void AudioSystem::Update() {
  PlaceListener();
  const Time& time = _app->GetTime();
  const double scaled = time.DeltaTime();
  const double unscaled = time.UnscaledDeltaTime();
  // The test does the work: it advances each source exactly once, and those that are done or gone
  // are erased.
  std::erase_if(_sources, [&](const Ref<AudioSource>& source) {
    AudioSource* playing = source.Get();
    return playing == nullptr || !playing->Advance(scaled, unscaled, time.TimeScale(), _device.get());
  });
  if (_device) _device->ForgetGoneClips();
}

}  // namespace Engine
