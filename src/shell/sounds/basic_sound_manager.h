#pragma once
/// BasicSoundManager: what both builds of the sound manager share: the pool of players, the master volume, and
/// handing one sound to an idle player that goes back to the pool once the sound has finished.
#include <functional>
#include <utility>

#include "engine/audio/audio_clip.h"
#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace Ostwick::Sounds {

template <typename Player>
class BasicSoundManager : public Engine::Component {
 public:
  using Pool = typename Player::Pool;

  static void Describe(Engine::Type<BasicSoundManager>& type) {
    type.Inject(&BasicSoundManager::_soundPlayerPool)
        .Field("useMasterVolume", &BasicSoundManager::useMasterVolume)
        .Field("masterVolume", &BasicSoundManager::masterVolume);
  }

  /// Every sound's volume is scaled by masterVolume; off, masterVolume has no effect.
  bool useMasterVolume = false;
  float masterVolume = 0;  ///< 0 to 1.

 protected:
  /// Takes a player and plays clip once on it; the player returns to the pool when the clip has finished.
  void Play(Engine::Ref<Engine::AudioClip> clip, const Engine::Vector3& startPos, float volume, float pitch) {
    Play(volume, [&](Player& player, float volume_, std::function<void()> onComplete) {
      player.Initialization(std::move(clip), startPos, volume_, pitch, std::move(onComplete));
    });
  }

  /// Takes a player and calls start(player, volume after the master volume, completion); the completion returns
  /// the player to the pool.
  template <typename Start>
  void Play(float volume, Start&& start) {
    Pool& pool = *_soundPlayerPool;
    Player& player = pool.Spawn();
    std::function<void()> onComplete = [pool = Engine::Ref<Pool>(pool), player = Engine::Ref<Player>(player)] {
      if (pool && player) pool->Despawn(*player);
    };
    start(player, useMasterVolume ? masterVolume * volume : volume, std::move(onComplete));
  }

  Engine::Ref<Pool> _soundPlayerPool;
};

}  // namespace Ostwick::Sounds
