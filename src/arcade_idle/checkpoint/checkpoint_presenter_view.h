#pragma once
/// CheckpointPresenterView: fades a UI panel in while its checkpoint is presented and out when it completes.
#include "arcade_idle/checkpoint/checkpoint_presenter_base.h"
#include "engine/ui/canvas_group.h"

namespace ArcadeIdle::Checkpoint {

class CheckpointPresenterView final : public CheckpointPresenterBase {
 public:
  static void Describe(Engine::Type<CheckpointPresenterView>& type);

  /// Seconds of each fade.
  static constexpr float FadeDuration = 0.5f;

  Engine::Ref<Engine::CanvasGroup> view;

  void Present() override;
  void StopPresenting(Checkpoint& checkpoint) override;

 private:
  /// The panel starts hidden.
  void OnStart() override;
  void FadeTo(float alpha);
};

}  // namespace ArcadeIdle::Checkpoint
