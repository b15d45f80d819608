#pragma once
/// PlayerSensor: lets the falling character kill a drone by landing on it, looking a short way down each frame and
/// warning the drone and the player's animation while one is below.
#include "engine/audio/audio_clip.h"
#include "engine/core/event.h"
#include "engine/graphics/particle_system.h"
#include "engine/physics/physics_query.h"
#include "engine/scene/component.h"
#include "modules/feedback/feedback_player.h"
#include "shell/haptics/haptics_manager.h"
#include "shell/sounds/sound_manager.h"

namespace Skarvel::Damageable {
class Damageable;
}
namespace Skarvel::Enemy {
class Enemy;
}
namespace Skarvel::Player {

class SkarvMover;

class PlayerSensor final : public Engine::Component {
 public:
  static void Describe(Engine::Type<PlayerSensor>& type);

  /// World units the ray reaches down from one unit above the character.
  float distance = 2;
  /// Layers the ray meets.
  int mask = Engine::DefaultRaycastLayers;
  Engine::Ref<Engine::ParticleSystem> dropEffect;
  Engine::Ref<Feedback::FeedbackPlayer> dropFeedback;
  Engine::Ref<Engine::AudioClip> dropClip;

  /// Raised in every frame the ray rests on a drone.
  Engine::Event<> OnPlayerDroppingOnEnemy;

 private:
  void OnFrame() override;
  void Stomp(Enemy::Enemy& enemy, Damageable::Damageable& damageable);

  Engine::Ref<Ostwick::HapticsManager> _haptics;
  Engine::Ref<Ostwick::Sounds::SoundManager> _soundManager;
  Engine::Ref<SkarvMover> _mover;
};

}  // namespace Skarvel::Player
