/*
 * Plays and stops a particle system, taking the assigned one first and otherwise one on the step's
 * own object. No timer is set here, so the duration does not stop it.
 */
#include "modules/feedback/particles_step.h"

#include "engine/core/log.h"
#include "engine/graphics/particle_system.h"

namespace Feedback {

void ParticlesStep::Describe(Engine::Type<ParticlesStep>& type) {
  type.Base<FeedbackStep>()
      .Field("particles", &ParticlesStep::particles)
      .Field("withChildren", &ParticlesStep::withChildren);
}

Engine::ParticleSystem* ParticlesStep::Target() const {
  if (Engine::ParticleSystem* given = particles.Get()) return given;
  return GetComponent<Engine::ParticleSystem>();
}

void ParticlesStep::Begin() {
  if (Engine::ParticleSystem* target = Target()) {
    target->Play(withChildren);
  } else {
    Engine::Log::Error("{}: there is no particle system to play", DebugName());
  }
}

void ParticlesStep::End() {
  // The target is looked up afresh, and having none is not an error here.
  if (Engine::ParticleSystem* target = Target()) target->Stop(withChildren);
}

}  // namespace Feedback
