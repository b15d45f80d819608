#include "arcade_idle/player/player_effects.h"

namespace ArcadeIdle::Player {

using Signals::PlayerSignals;

void PlayerEffects::Describe(Engine::Type<PlayerEffects>& type) {
  type.Field("walkTrail", &PlayerEffects::walkTrail).Inject(&PlayerEffects::_signalBus);
}

void PlayerEffects::OnStart() {
  _trail = walkTrail;
  // A trail whose own start comes later in this frame would otherwise start itself.
  if (Engine::ParticleSystem* trail = _trail.Get()) trail->playOnStart = false;
  StopTrail();
}

void PlayerEffects::OnEnable() {
  _signalBus->Subscribe<PlayerSignals::PlayerInputSignal>(this, &PlayerEffects::OnPlayerInput);
}

void PlayerEffects::OnDisable() {
  if (_signalBus) _signalBus->Unsubscribe<PlayerSignals::PlayerInputSignal>(this, &PlayerEffects::OnPlayerInput);
}

void PlayerEffects::OnPlayerInput(const PlayerSignals::PlayerInputSignal& signal) {
  Engine::ParticleSystem* trail = _trail.Get();
  if (trail == nullptr) return;
  const Engine::Vector3& direction = signal.MoveDirection;
  // Emitting, not playing, tells a stopped trail: its last particles keep it playing for a while.
  if (Engine::Math::Dot(direction, direction) > 0) {
    if (!trail->IsEmitting()) trail->Play();
  } else if (trail->IsEmitting()) {
    trail->Stop();
  }
}

void PlayerEffects::SetTrail(Engine::ParticleSystem& trail) {
  StopTrail();
  _trail = trail;
}

void PlayerEffects::SetDefaultTrail() {
  StopTrail();
  _trail = walkTrail;
}

void PlayerEffects::StopTrail() {
  if (Engine::ParticleSystem* trail = _trail.Get()) trail->Stop();
}

}  // namespace ArcadeIdle::Player
