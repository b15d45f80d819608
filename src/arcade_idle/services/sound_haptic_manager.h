#pragma once
/// SoundHapticManager: plays a sound at a place and a haptic impact together, through the scene's sound manager
/// and the game's haptics switch.
#include "engine/audio/audio_clip.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/scene/component.h"
#include "framework/native/haptic_native.h"
#include "shell/haptics/haptics_manager.h"
#include "shell/sounds/sound_manager.h"

namespace ArcadeIdle::General {

class SoundHapticManager final : public Engine::Component {
 public:
  static void Describe(Engine::Type<SoundHapticManager>& type) {
    type.Inject(&SoundHapticManager::_soundManager).Inject(&SoundHapticManager::_hapticsManager);
  }

  /// clip once at position at full volume and pitch 1, and the impact hapticType.
  void Play(Engine::Ref<Engine::AudioClip> clip, Vexmoor::Native::HapticImpactType hapticType,
            const Engine::Vector3& position);

 private:
  Engine::Ref<Ostwick::Sounds::SoundManager> _soundManager;
  Engine::Ref<Ostwick::HapticsManager> _hapticsManager;
};

}  // namespace ArcadeIdle::General
