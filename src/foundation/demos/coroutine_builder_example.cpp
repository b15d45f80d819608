/*
 * Builds a two-step routine once, at the start, and leaves it to run: a straight descent, then a
 * bouncing climb. The callbacks given to each step do the moving, recolouring and logging.
 */
#include "foundation/demos/coroutine_builder_example.h"

#include <algorithm>
#include <string>

#include "engine/core/log.h"
#include "engine/scene/application.h"
#include "foundation/utils/coroutine_builder.h"
#include "foundation/utils/hsv_color.h"
#include "foundation/utils/lerp_curves.h"

namespace Vexmoor::Utils::Samples {

namespace {

const Engine::Vector3 top{0, 3, 0};
const Engine::Vector3 bottom{0, -3, 0};

// The clamp keeps the cube between the two ends even if a curve overshoots. From top to bottom,
// progress 0.25 gives height 3 - 6 * 0.25 = 1.5.
Engine::Vector3 Between(const Engine::Vector3& from, const Engine::Vector3& to, float progress) {
  return from + (to - from) * std::clamp(progress, 0.0f, 1.0f);
}

void LogCancel(float progress) {
  // The cast drops the fraction: 0.456 is logged as 45%.
  Engine::Log::Info("Coroutine was cancelled at {}% progress", static_cast<int>(progress * 100));
}

}  // namespace

void CoroutineBuilderExample::OnStart() {
  // The lambdas capture the application itself through this reference, so they stay valid after
  // OnStart returns.
  Engine::Application& app = App();
  // Any press of the pointer counts as a key held.
  auto held = [&app](float) { return app.GetPointer().IsDown(); };
  auto down = CoroutineBuilder::Duration(*this, 3);
  down.AddOngoing({[this](float progress) { _cube->GetTransform().SetPosition(Between(top, bottom, progress)); }})
      .AddCancelConditions({held})
      .AddOnComplete({[this, &app](float) {
        Engine::Random& random = app.GetRandom();
        // Any hue, but saturation and value of at least 0.5 keep the colour from turning grey or
        // dark.
        const float hue = random.Range(0.0f, 1.0f);
        const float saturation = random.Range(0.5f, 1.0f);
        const float value = random.Range(0.5f, 1.0f);
        _rend->GetMaterial().SetMainColor(Engine::Color(HSVColor{hue, saturation, value, 1}));
      }})
      .AddOnCancel({LogCancel});
  // Starts at bottom, where the descent ended, so the cube does not jump. The cancel condition and
  // its log are given to each step separately.
  auto bounce = down.ContinueWithDuration(1.5f);
  bounce.SetLerpModifier(LerpCurves::Bounce(2))
      .AddOngoing({[this](float progress) { _cube->GetTransform().SetPosition(Between(bottom, top, progress)); }})
      .AddCancelConditions({held})
      .AddOnCancel({LogCancel});
  const auto handle = bounce.LoopWhole().Run();
  Engine::Log::Info("Coroutine is runnig: {}", !handle->Completed() ? "True" : "False");
}

}  // namespace Vexmoor::Utils::Samples
