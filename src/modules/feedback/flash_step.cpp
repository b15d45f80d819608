/*
 * Swaps a renderer's property block for a copy with one colour changed, then puts the saved block
 * back, either from its own timer or when the player ends the step early.
 */
#include "modules/feedback/flash_step.h"

#include "engine/core/log.h"
#include "engine/graphics/color_field.h"
#include "engine/graphics/render_component.h"
#include "engine/scene/application.h"

namespace Feedback {

void FlashStep::Describe(Engine::Type<FlashStep>& type) {
  type.Base<FeedbackStep>()
      .Field("renderer", &FlashStep::renderer)
      .Field("property", &FlashStep::property)
      .Field("color", &FlashStep::color)
      .Field("materialIndex", &FlashStep::materialIndex);
}

Engine::RenderComponent* FlashStep::Target() const {
  if (Engine::RenderComponent* given = renderer.Get()) return given;
  return GetComponent<Engine::RenderComponent>();
}

void FlashStep::Begin() {
  // Has to come before the block is read, or a flash begun over a running one would save the flash
  // colour as the original.
  End();
  Engine::RenderComponent* target = Target();
  if (target == nullptr) {
    Engine::Log::Error("{}: there is no renderer to flash", DebugName());
    return;
  }
  target->GetPropertyBlock(_saved, materialIndex);
  Engine::MaterialPropertyBlock flash = _saved;
  flash.SetColor(property, color);
  target->SetPropertyBlock(flash, materialIndex);
  // Remembered apart from the renderer field, so the restore goes to the renderer that was flashed
  // even if the field changes.
  _flashed = Engine::Ref<Engine::RenderComponent>(target);
  _restore = App().GetScheduler().After(*this, duration, [this] { End(); });
}

void FlashStep::End() {
  App().GetScheduler().Stop(_restore);
  _restore = {};
  if (Engine::RenderComponent* flashed = _flashed.Get()) flashed->SetPropertyBlock(_saved, materialIndex);
  _flashed.Reset();
}

}  // namespace Feedback
