#pragma once
/// SoundPlayer of the sound-player module: a pooled player that plays a clip from its start, or only a window of
/// it, and says when it has finished.
#include <functional>

#include "modules/injection/memory_pool.h"
#include "shell/sounds/basic_sound_player.h"

namespace Ostwick::Sounds::Module {

class SoundPlayer : public BasicSoundPlayer {
 public:
  class Pool;

  static void Describe(Engine::Type<SoundPlayer>& type) { type.Base<BasicSoundPlayer>(); }

  /// Plays clip once from its start at startPos (world) and calls onComplete (when set) once it has finished.
  virtual void Initialization(Engine::Ref<Engine::AudioClip> clip, const Engine::Vector3& startPos, float volume,
                              float pitch, std::function<void()> onComplete);
  /// Plays the part of clip between the fractions from and to of its length, then stops the source and calls
  /// onComplete (when set). The window's length is counted in scaled game time; one of zero or less stops at once.
  virtual void Initialization(Engine::Ref<Engine::AudioClip> clip, const Engine::Vector3& startPos, float from,
                              float to, float volume, float pitch, std::function<void()> onComplete);
};

/// Idle players, at most as many as the installer's pool size; a new one is made whenever every one is busy.
class SoundPlayer::Pool final : public Injection::MemoryPool<SoundPlayer> {};

}  // namespace Ostwick::Sounds::Module
