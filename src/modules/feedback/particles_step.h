#pragma once
/// ParticlesStep: starts a particle system; ended early, it stops emitting and lets its particles fly on.
#include "modules/feedback/feedback_step.h"

namespace Engine {
class ParticleSystem;
}

namespace Feedback {

class ParticlesStep final : public FeedbackStep {
 public:
  static void Describe(Engine::Type<ParticlesStep>& type);

  /// The system played; none: the first on the step's own object.
  Engine::Ref<Engine::ParticleSystem> particles;
  bool withChildren = true;  ///< The systems below it too.

 private:
  void Begin() override;
  void End() override;
  Engine::ParticleSystem* Target() const;
};

}  // namespace Feedback
