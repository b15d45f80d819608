#pragma once
/// FallProgress: the level's progress for the HUD, as the share of the depth fallen from where the faller stood when
/// its scene started down to the win line. It reports while the level runs, and never goes back up when the faller
/// is thrown upward.
#include "engine/scene/component.h"
#include "modules/injection/signal_bus.h"

namespace Skarvel::Global {

class FallProgress final : public Engine::Component {
 public:
  static void Describe(Engine::Type<FallProgress>& type);

  /// The step by which the reported progress rises, so that the HUD's bar glides instead of restarting every frame.
  static constexpr float reportStep = 0.01f;

  Engine::Ref<Engine::SceneObject> faller;
  /// The line the faller falls to: the win line.
  Engine::Ref<Engine::SceneObject> finish;

  /// The share of the depth fallen so far, 0 to 1.
  float Progress() const { return _progress; }

 private:
  void OnEnable() override;
  void OnDisable() override;
  void OnStart() override;
  void OnFrame() override;
  void OnLevelStart();
  void OnLevelEnd();

  Engine::Ref<Injection::SignalBus> _signal;
  float _startY = 0;
  float _progress = 0;
  float _reported = 0;
  bool _running = false;
};

}  // namespace Skarvel::Global
