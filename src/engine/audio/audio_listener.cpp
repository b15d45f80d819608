/*
 * Enters the listener with the AudioSystem while it is enabled; leaving is skipped when the system
 * cannot be found.
 */
#include "engine/audio/audio_listener.h"

#include "engine/audio/audio_system.h"
#include "engine/scene/application.h"

namespace Engine {

void AudioListener::OnEnable() { App().Service<AudioSystem>().AddListener(*this); }

void AudioListener::OnDisable() {
  if (AudioSystem* system = App().FindService<AudioSystem>()) system->RemoveListener(*this);
}

}  // namespace Engine
