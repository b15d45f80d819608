#pragma once
/// AudioSource: plays clips from a scene object, flat or placed in the world. Whether it is playing, and where
/// in its clip it is, follow the engine's clock, so a run is the same with or without a sound device.
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/scene/component.h"

namespace Engine {

class AudioDevice;
class AudioSystem;

class AudioSource : public Component {
 public:
  static void Describe(Type<AudioSource>& type);

  Ref<AudioClip> clip;
  float volume = 1;  ///< 0 to 1.
  /// How fast the clip plays: 2 is twice as fast and an octave up. At 0 or below the clip holds where it is.
  float pitch = 1;
  bool loop = false;
  /// Plays clip each time the source is enabled.
  bool playOnAwake = true;
  /// Silent, though the clip still runs.
  bool mute = false;
  /// 0: heard the same wherever the listener is; 1: heard from the object's place; between: a blend.
  float spatialBlend = 0;
  float minDistance = 1;    ///< Within this distance a placed sound is at full volume.
  float maxDistance = 500;  ///< Beyond it a placed sound fades no further.
  /// Counts real frame time, so a time scale of 0 does not hold it.
  bool useUnscaledTime = false;

  ~AudioSource() override;

  /// Plays clip from PlaybackTime(): the start after Stop or the clip's end, where Pause left it, or what
  /// SetPlaybackTime gave. Does nothing while already playing, without a clip, or on a source not active and enabled.
  void Play();
  /// Holds clip and every one-shot where they are until Play.
  void Pause();
  /// Ends clip and every one-shot; the time goes back to the start.
  void Stop();
  /// Plays another clip once, over whatever this source plays, at volume times volumeScale; clip is untouched.
  void PlayOneShot(Ref<AudioClip> oneShot, float volumeScale = 1);

  /// Playing clip or a one-shot, and not paused.
  bool IsPlaying() const;
  /// Seconds into clip, at its own speed.
  float PlaybackTime() const { return static_cast<float>(_main.time); }
  /// Moves to seconds into clip (clamped to its length), also while playing.
  void SetPlaybackTime(float seconds);

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  friend class AudioSystem;

  /// One clip being played: the main clip or a one-shot.
  struct Sound {
    Ref<AudioClip> clip;
    double time = 0;  ///< Seconds into the clip.
    float volumeScale = 1;
    bool playing = false;
    bool fresh = false;   ///< Started this frame: its time starts running next frame.
    bool jumped = false;  ///< The time was set: the device follows at once.
    int voice = -1;       ///< On the device, when there is one.
  };

  /// A frame of the audio stage: runs the clock of each sound, ends those past their end and tells the device.
  /// Returns whether anything is still playing or paused.
  bool Advance(double scaledSeconds, double unscaledSeconds, float timeScale, AudioDevice* device);
  /// Returns whether the sound still plays.
  bool AdvanceSound(Sound& sound, double seconds, float rate, bool repeat, AudioDevice* device);
  void StopSound(Sound& sound);
  AudioSystem& System();

  Sound _main;
  std::vector<Sound> _oneShots;
  bool _paused = false;
  Ref<AudioSystem> _system;
};

}  // namespace Engine
