#pragma once
/// SoundPlayer: one pooled player of the sound manager's one-shot sounds, on the sound-player template; it plays a
/// clip once and says when it has finished.
#include <functional>

#include "modules/injection/memory_pool.h"
#include "shell/sounds/basic_sound_player.h"

namespace Ostwick::Sounds {

class SoundPlayer : public BasicSoundPlayer {
 public:
  class Pool;

  static void Describe(Engine::Type<SoundPlayer>& type) { type.Base<BasicSoundPlayer>(); }

  /// Plays clip once at startPos (world) and calls onComplete (when set) once it has finished: within this call for
  /// an empty clip or one that does not start.
  virtual void Initialization(Engine::Ref<Engine::AudioClip> clip, const Engine::Vector3& startPos, float volume,
                              float pitch, std::function<void()> onComplete);
};

/// Idle players, handed out again; a new one is made from the template whenever every one is busy.
class SoundPlayer::Pool final : public Injection::MemoryPool<SoundPlayer> {};

}  // namespace Ostwick::Sounds
