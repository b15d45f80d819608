/*
 * Forwards one call to two injected managers, the sound first and then the haptic impact, with
 * volume and pitch fixed at 1.
 */
#include "arcade_idle/services/sound_haptic_manager.h"

#include <utility>

namespace ArcadeIdle::General {

void SoundHapticManager::Play(Engine::Ref<Engine::AudioClip> clip, Vexmoor::Native::HapticImpactType hapticType,
                              const Engine::Vector3& position) {
  _soundManager->Spawn(std::move(clip), position, 1, 1);
  _hapticsManager->PlayHapticImpact(hapticType);
}

}  // namespace ArcadeIdle::General
