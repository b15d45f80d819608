#pragma once
/// ReplaceOnDie: swaps a dying drone for another object, a wreck, with an optional sound.
#include "engine/audio/audio_clip.h"
#include "engine/scene/assets.h"
#include "engine/scene/component.h"
#include "gameplay/damageable/damageable.h"
#include "shell/sounds/sound_manager.h"

namespace Skarvel::Enemy {

class ReplaceOnDie final : public Engine::Component {
 public:
  static void Describe(Engine::Type<ReplaceOnDie>& type);

  /// None: the swap is silent.
  Engine::Ref<Engine::AudioClip> sound;
  Engine::Ref<Damageable::Damageable> damageable;
  Engine::Ref<Engine::Template> replaceWith;
  /// The new object takes this object's local scale.
  bool resetScale = true;
  /// Destroyed at death; content that leaves it empty gets this object.
  Engine::Ref<Engine::SceneObject> toDestroy;

 private:
  void OnLoaded() override;
  void OnEnable() override;
  void OnDeath();

  Engine::Ref<Ostwick::Sounds::SoundManager> _soundManager;
};

}  // namespace Skarvel::Enemy
