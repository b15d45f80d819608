#pragma once
/// FlashStep: sets a colour property of a renderer's material slot for its duration, through the renderer's
/// property block, so the material itself and other renderers sharing it are untouched.
#include <string>

#include "engine/core/math.h"
#include "engine/core/scheduler.h"
#include "engine/graphics/material_property_block.h"
#include "modules/feedback/feedback_step.h"

namespace Engine {
class RenderComponent;
}

namespace Feedback {

class FlashStep final : public FeedbackStep {
 public:
  static void Describe(Engine::Type<FlashStep>& type);

  /// The renderer flashed; none: the first on the step's own object.
  Engine::Ref<Engine::RenderComponent> renderer;
  std::string property = "_Color";
  Engine::Color color = Engine::Color::White;
  int materialIndex = 0;

 private:
  void Begin() override;
  void End() override;
  Engine::RenderComponent* Target() const;

  /// The block the renderer had before the flash, put back when it ends.
  Engine::MaterialPropertyBlock _saved;
  Engine::Ref<Engine::RenderComponent> _flashed;
  Engine::ScheduleHandle _restore;
};

}  // namespace Feedback
