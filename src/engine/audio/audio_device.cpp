/*
 * Plays clips through OpenAL, giving each voice two sources that run together: one on a stereo
 * copy heard flat, one on a mono copy placed in the world. Start makes the pair and hands over to
 * Update, which sets gain and pitch and starts, pauses or seeks both. The caller keeps the clock
 * and passes the offset it wants; playing sources are moved only on a jump or when they stray too
 * far. A clip's copies are made at its first Start and shared by its voices. OpenAL acts on the
 * current context, so the methods make this device's context current before they touch sources,
 * buffers or the listener.
 */
#include "engine/audio/audio_device.h"

#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "engine/audio/audio_clip.h"

namespace Engine {

namespace {

/// Seconds a voice may run ahead of or behind its source's clock before it is moved back into step. The engine
/// caps a frame at 0.1 s while the device goes on in real time, so less than that would seek after every stall.
constexpr double maximumDrift = 0.15;
/// Sources the context may make: two for each voice.
constexpr ALCint sourceLimit = 256;

/// The engine's space is left-handed and the sound library's right-handed: z turns round between them.
void SetVector(ALuint source, ALenum parameter, const Vector3& value) {
  alSource3f(source, parameter, value.x, value.y, -value.z);
}

std::vector<std::int16_t> ToPcm16(const std::vector<float>& samples) {
  std::vector<std::int16_t> pcm(samples.size());
  std::transform(samples.begin(), samples.end(), pcm.begin(), [](float sample) {
    // Clamping comes first so that the result fits 16 bits: 1.5 gives 32767, and -1 gives -32767.
    return static_cast<std::int16_t>(std::lround(std::clamp(sample, -1.0f, 1.0f) * 32767.0f));
  });
  return pcm;
}

// OpenAL copies the data, so pcm may go once this returns. The size it takes is in bytes, not
// samples.
ALuint MakeBuffer(ALenum format, const std::vector<std::int16_t>& pcm, int frequency) {
  ALuint buffer = 0;
  alGenBuffers(1, &buffer);
  alBufferData(buffer, format, pcm.data(), static_cast<ALsizei>(pcm.size() * sizeof(std::int16_t)), frequency);
  return buffer;
}

}  // namespace

// Owns the OpenAL device and context. Either may be null after a failed opening, and the
// destructor copes with both.
struct AudioDevice::Library {
  ALCdevice* device = nullptr;
  ALCcontext* context = nullptr;
  LPALCRENDERSAMPLESSOFT render = nullptr;  ///< Set on a loopback device only.
  bool directChannels = false;

  ~Library() {
    if (context != nullptr) {
      // A context must not be current when it is destroyed, and must be gone before its device can
      // close.
      if (alcGetCurrentContext() == context) alcMakeContextCurrent(nullptr);
      alcDestroyContext(context);
    }
    if (device != nullptr) alcCloseDevice(device);
  }

  /// Makes the context on device; false when the library refuses.
  bool MakeContext(std::vector<ALCint> attributes) {
    attributes.insert(attributes.end(), {ALC_MONO_SOURCES, sourceLimit, ALC_STEREO_SOURCES, sourceLimit});
    // The library's limiter keeps a pile of loud voices from clipping the mix.
    if (alcIsExtensionPresent(device, "ALC_SOFT_output_limiter") == ALC_TRUE) {
      attributes.insert(attributes.end(), {ALC_OUTPUT_LIMITER_SOFT, ALC_TRUE});
    }
    // The attributes are pairs of key and value, and a zero ends the list.
    attributes.push_back(0);
    context = alcCreateContext(device, attributes.data());
    // On failure, whatever was made stays in the members for the destructor to free.
    if (context == nullptr || alcMakeContextCurrent(context) != ALC_TRUE) return false;
    // This query and the settings below need a current context, so they come after it is made
    // current.
    directChannels = alIsExtensionPresent("AL_SOFT_direct_channels") == AL_TRUE;
    // Gain falls as minimum distance over distance, held between the two limits: with limits 1 and
    // 500, a voice 4 away plays at 1/4, and one 1000 away at 1/500.
    alDistanceModel(AL_INVERSE_DISTANCE_CLAMPED);
    alDopplerFactor(0);  // sources carry no velocity
    return true;
  }
};

/// One playing clip: a flat source on the stereo copy and a placed source on the mono copy, played together.
struct AudioDevice::Voice {
  Ref<AudioClip> clip;
  ALuint sources[2] = {0, 0};  // flat, placed
  // Seconds, kept here so that Update need not reach for the clip.
  double length = 0;
  bool inUse = false;
};

/// The device's copies of one clip.
struct AudioDevice::Buffers {
  Ref<AudioClip> clip;
  ALuint stereo = 0;  ///< For flat playback: the channels go straight to the speakers.
  ALuint mono = 0;    ///< For placed playback.
};

AudioDevice::AudioDevice() : _library(std::make_unique<Library>()) {}

AudioDevice::~AudioDevice() {
  // Without a context no voice or buffer was ever made.
  if (!_library->context) return;
  alcMakeContextCurrent(_library->context);
  // Voices go first: OpenAL will not delete a buffer that a source still holds.
  for (int voice = 0; voice < static_cast<int>(_voices.size()); ++voice) Stop(voice);
  for (auto& buffers : _buffers) {
    alDeleteBuffers(1, &buffers.stereo);
    alDeleteBuffers(1, &buffers.mono);
  }
}

std::unique_ptr<AudioDevice> AudioDevice::OpenDefault() {
  // The constructor is private, so std::make_unique cannot call it.
  std::unique_ptr<AudioDevice> device(new AudioDevice());
  device->_library->device = alcOpenDevice(nullptr);
  if (device->_library->device == nullptr || !device->_library->MakeContext({})) return nullptr;
  return device;
}

std::unique_ptr<AudioDevice> AudioDevice::OpenLoopback(int sampleRate) {
  if (alcIsExtensionPresent(nullptr, "ALC_SOFT_loopback") != ALC_TRUE) {
    throw std::runtime_error("The sound library has no loopback device");
  }
  auto open = reinterpret_cast<LPALCLOOPBACKOPENDEVICESOFT>(alcGetProcAddress(nullptr, "alcLoopbackOpenDeviceSOFT"));
  std::unique_ptr<AudioDevice> device(new AudioDevice());
  Library& library = *device->_library;
  library.device = open(nullptr);
  library.render = reinterpret_cast<LPALCRENDERSAMPLESSOFT>(alcGetProcAddress(library.device, "alcRenderSamplesSOFT"));
  if (library.device == nullptr || library.render == nullptr ||
      !library.MakeContext({ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT, ALC_FORMAT_TYPE_SOFT, ALC_SHORT_SOFT,
                            ALC_FREQUENCY, sampleRate})) {
    throw std::runtime_error("The sound library cannot make a loopback device");
  }
  return device;
}

// Finds the clip's copies or makes them on first use. The reference holds only until _buffers next
// changes, since growth may move the entries.
AudioDevice::Buffers& AudioDevice::BuffersOf(AudioClip& clip) {
  for (auto& buffers : _buffers) {
    if (buffers.clip == &clip) return buffers;
  }
  const std::vector<float>& data = clip.Data();
  std::vector<float> mono;
  std::vector<float> stereo;
  if (clip.Channels() == 1) {
    mono = data;
    stereo.reserve(data.size() * 2);
    for (float sample : data) stereo.insert(stereo.end(), {sample, sample});
  } else {
    stereo = data;
    mono.reserve(data.size() / 2);
    // The mean of left and right stays in range where their sum might not: 0.8 and 0.6 give 0.7.
    for (std::size_t i = 0; i + 1 < data.size(); i += 2) mono.push_back(0.5f * (data[i] + data[i + 1]));
  }
  Buffers& made = _buffers.emplace_back();
  made.clip = Ref<AudioClip>(clip);
  made.stereo = MakeBuffer(AL_FORMAT_STEREO16, ToPcm16(stereo), clip.Frequency());
  made.mono = MakeBuffer(AL_FORMAT_MONO16, ToPcm16(mono), clip.Frequency());
  return made;
}

int AudioDevice::Start(AudioClip& clip, double offset, const VoiceSettings& settings) {
  if (clip.Samples() == 0) return -1;
  alcMakeContextCurrent(_library->context);
  const Buffers& buffers = BuffersOf(clip);
  ALuint sources[2] = {0, 0};
  // Clears any earlier error, so that the check below reports on alGenSources alone.
  alGetError();
  alGenSources(2, sources);
  if (alGetError() != AL_NO_ERROR) return -1;

  // A stopped voice's slot is reused and no slot is ever removed, so the numbers callers hold stay
  // valid.
  auto free = std::find_if(_voices.begin(), _voices.end(), [](const Voice& voice) { return !voice.inUse; });
  const int number =
      free == _voices.end() ? static_cast<int>(_voices.size()) : static_cast<int>(free - _voices.begin());
  // This may invalidate free, which is why number was worked out before it.
  if (free == _voices.end()) _voices.emplace_back();
  Voice& voice = _voices[static_cast<std::size_t>(number)];
  voice.clip = Ref<AudioClip>(clip);
  voice.sources[0] = sources[0];
  voice.sources[1] = sources[1];
  voice.length = clip.Length();
  voice.inUse = true;

  const ALuint flat = sources[0];
  const ALuint placed = sources[1];
  alSourcei(flat, AL_BUFFER, static_cast<ALint>(buffers.stereo));
  // Relative to the listener and left at the default position, the flat source stays with the
  // listener wherever it goes.
  alSourcei(flat, AL_SOURCE_RELATIVE, AL_TRUE);
  if (_library->directChannels) alSourcei(flat, AL_DIRECT_CHANNELS_SOFT, AL_TRUE);
  alSourcei(placed, AL_BUFFER, static_cast<ALint>(buffers.mono));
  alSourcei(placed, AL_SOURCE_RELATIVE, AL_FALSE);
  Update(number, offset, settings);
  return number;
}

void AudioDevice::Update(int number, double offset, const VoiceSettings& settings, bool jump) {
  // Numbers that name no running voice, such as the -1 of a failed Start, are ignored.
  if (number < 0 || number >= static_cast<int>(_voices.size()) || !_voices[number].inUse) return;
  alcMakeContextCurrent(_library->context);
  Voice& voice = _voices[static_cast<std::size_t>(number)];
  const ALuint flat = voice.sources[0];
  const ALuint placed = voice.sources[1];
  const float blend = std::clamp(settings.spatialBlend, 0.0f, 1.0f);
  // The two gains add up to settings.gain: gain 0.8 at blend 0.25 gives 0.6 flat and 0.2 placed.
  alSourcef(flat, AL_GAIN, settings.gain * (1 - blend));
  alSourcef(placed, AL_GAIN, settings.gain * blend);
  SetVector(placed, AL_POSITION, settings.position);
  alSourcef(placed, AL_REFERENCE_DISTANCE, std::max(settings.minDistance, 0.0f));
  alSourcef(placed, AL_MAX_DISTANCE, std::max(settings.maxDistance, settings.minDistance));
  for (ALuint source : voice.sources) alSourcei(source, AL_LOOPING, settings.loop ? AL_TRUE : AL_FALSE);

  ALint state = AL_STOPPED;
  alGetSourcei(flat, AL_SOURCE_STATE, &state);
  // OpenAL's pitch must be above zero, so a rate of 0 becomes a pause. A voice started at rate 0
  // is left unplayed until an Update brings a positive rate.
  if (settings.rate <= 0) {
    if (state == AL_PLAYING) alSourcePausev(2, voice.sources);
    return;
  }
  for (ALuint source : voice.sources) alSourcef(source, AL_PITCH, settings.rate);
  const double wanted = settings.loop && voice.length > 0 ? std::fmod(offset, voice.length) : offset;
  if (state == AL_PLAYING) {
    ALfloat heard = 0;
    alGetSourcef(flat, AL_SEC_OFFSET, &heard);
    double drift = std::abs(heard - wanted);
    // Near the loop point the short way round counts: in a 2 s loop, heard 1.95 and wanted 0.05
    // differ by 1.9, but the drift is 0.1 and no seek follows.
    if (settings.loop) drift = std::min(drift, voice.length - drift);
    if (jump || drift > maximumDrift) {
      // Both sources move, or the flat and placed sound would fall out of step.
      for (ALuint source : voice.sources) alSourcef(source, AL_SEC_OFFSET, static_cast<ALfloat>(wanted));
    }
    return;
  }
  // Paused, not yet started, or ended early: start again where the clock says, unless the end is near anyway.
  // An offset given while not playing applies when play starts.
  if (state == AL_STOPPED && voice.length - wanted <= maximumDrift) return;
  for (ALuint source : voice.sources) alSourcef(source, AL_SEC_OFFSET, static_cast<ALfloat>(wanted));
  // One call starts both, so they begin together.
  alSourcePlayv(2, voice.sources);
}

void AudioDevice::Stop(int number) {
  if (number < 0 || number >= static_cast<int>(_voices.size()) || !_voices[number].inUse) return;
  alcMakeContextCurrent(_library->context);
  Voice& voice = _voices[static_cast<std::size_t>(number)];
  alSourceStopv(2, voice.sources);
  alDeleteSources(2, voice.sources);
  // Blanking the slot drops the clip and marks it free for Start.
  voice = Voice{};
}

void AudioDevice::SetListener(const Vector3& position, const Vector3& forward, const Vector3& up, float gain) {
  alcMakeContextCurrent(_library->context);
  alListener3f(AL_POSITION, position.x, position.y, -position.z);
  // OpenAL takes the forward vector and then the up vector in one array, with z turned round as
  // for positions.
  const ALfloat orientation[6] = {forward.x, forward.y, -forward.z, up.x, up.y, -up.z};
  alListenerfv(AL_ORIENTATION, orientation);
  alListenerf(AL_GAIN, std::max(gain, 0.0f));
}

std::vector<float> AudioDevice::Render(int frames) {
  if (_library->render == nullptr || frames <= 0) return {};
  // Two values a frame, left and right.
  std::vector<std::int16_t> pcm(static_cast<std::size_t>(frames) * 2);
  _library->render(_library->device, pcm.data(), frames);
  std::vector<float> samples(pcm.size());
  // Dividing by 32768 maps -32768 to exactly -1 and 32767 to just below 1.
  std::transform(pcm.begin(), pcm.end(), samples.begin(),
                 [](std::int16_t sample) { return static_cast<float>(sample) / 32768.0f; });
  return samples;
}

void AudioDevice::ForgetGoneClips() {
  for (int voice = 0; voice < static_cast<int>(_voices.size()); ++voice) {
    // Stop leaves the slot in place, so going through by index stays valid.
    if (_voices[voice].inUse && !_voices[voice].clip) Stop(voice);
  }
  const auto gone =
      std::remove_if(_buffers.begin(), _buffers.end(), [](const Buffers& buffers) { return !buffers.clip; });
  if (gone == _buffers.end()) return;
  alcMakeContextCurrent(_library->context);
  for (auto it = gone; it != _buffers.end(); ++it) {
    alDeleteBuffers(1, &it->stereo);
    alDeleteBuffers(1, &it->mono);
  }
  _buffers.erase(gone, _buffers.end());
}

}  // namespace Engine
