/*
 * Puts the saved audio switch in front of the shared pooled playback. Spawn tests a copy of the
 * switch that OnStart loads and SetMasterAudioOn keeps in step with the save.
 */
#include "shell/sounds/sound_manager.h"

#include "engine/audio/audio_system.h"
#include "engine/scene/application.h"

namespace Ostwick::Sounds {

void SoundManager::Describe(Engine::Type<SoundManager>& type) {
  type.Base<BasicSoundManager<SoundPlayer>>().Inject(&SoundManager::_saveSystem);
}

void SoundManager::OnStart() { _audioOn = _saveSystem->GetValue<bool>(audioOnKey, true); }

void SoundManager::Spawn(Engine::Ref<Engine::AudioClip> clip, const Engine::Vector3& startPos, float volume,
                         float pitch) {
  if (!_audioOn) return;
  Play(std::move(clip), startPos, volume, pitch);
}

void SoundManager::SpawnRandomPitch(Engine::Ref<Engine::AudioClip> clip, const Engine::Vector3& startPos) {
  // The pitch is drawn before Spawn tests the switch, so the random sequence moves on even while
  // audio is off.
  Spawn(std::move(clip), startPos, 1, App().GetRandom().Range(0.9f, 1.1f));
}

void SoundManager::SetMasterAudioOn(bool audioOn) {
  // The flag stops new sounds; the system volume also silences those already playing.
  _audioOn = audioOn;
  App().Service<Engine::AudioSystem>().SetVolume(audioOn ? 1.0f : 0.0f);
  _saveSystem->SetValue<bool>(audioOnKey, audioOn, Vexmoor::Lite::Utils::SaveMode::Force);
}

}  // namespace Ostwick::Sounds
