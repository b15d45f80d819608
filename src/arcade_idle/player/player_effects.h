#pragma once
/// PlayerEffects: runs the walking player's trail effect while its input asks for movement.
#include "arcade_idle/signals/player_signals.h"
#include "engine/core/ref.h"
#include "engine/graphics/particle_system.h"
#include "engine/scene/component.h"
#include "modules/injection/signal_bus.h"

namespace ArcadeIdle::Player {

class PlayerEffects : public Engine::Component {
 public:
  static void Describe(Engine::Type<PlayerEffects>& type);

  Engine::Ref<Engine::ParticleSystem> walkTrail;

  void OnPlayerInput(const Signals::PlayerSignals::PlayerInputSignal& signal);
  /// Stops the current trail; trail starts with the next input that asks for movement.
  void SetTrail(Engine::ParticleSystem& trail);
  void SetDefaultTrail();

 protected:
  void OnStart() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void StopTrail();

  Engine::Ref<Injection::SignalBus> _signalBus;
  Engine::Ref<Engine::ParticleSystem> _trail;
};

}  // namespace ArcadeIdle::Player
