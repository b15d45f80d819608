/*
 * Aims an injected HUD pointer at the target's position plus an offset and shows it on Present,
 * then hides it on StopPresenting. The pointer is told a plain position, not the object.
 */
#include "arcade_idle/checkpoint/checkpoint_presenter_indicator.h"

#include "arcade_idle/hud/indicator.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"

namespace ArcadeIdle::Checkpoint {

void CheckpointPresenterIndicator::Describe(Engine::Type<CheckpointPresenterIndicator>& type) {
  type.Base<CheckpointPresenterBase>()
      .Inject(&CheckpointPresenterIndicator::indicator)
      .Field("target", &CheckpointPresenterIndicator::target)
      .Field("indicatorOffset", &CheckpointPresenterIndicator::indicatorOffset);
}

void CheckpointPresenterIndicator::Present() {
  // Aimed before it is shown, so the pointer does not appear at a place it was given earlier.
  SetTarget(target->GetTransform().Position());
  indicator->Show();
}

void CheckpointPresenterIndicator::StopPresenting(Checkpoint&) { indicator->Hide(); }

// A target at (2, 0, 5) with an offset of (0, 3, 0) makes the pointer aim at (2, 3, 5).
void CheckpointPresenterIndicator::SetTarget(const Engine::Vector3& targetPosition) {
  indicator->SetTarget(targetPosition + indicatorOffset);
}

}  // namespace ArcadeIdle::Checkpoint
