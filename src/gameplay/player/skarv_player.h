#pragma once
/// SkarvPlayer: feeds the falling mover the sideways swipe and the taps each frame while the level runs.
#include "engine/scene/component.h"
#include "gameplay/player/skarv_mover.h"
#include "runner/input/swerve_input.h"
#include "shell/level/level_manager.h"

namespace Skarvel::Player {

class SkarvPlayer final : public Engine::Component {
 public:
  static void Describe(Engine::Type<SkarvPlayer>& type);

  Engine::Ref<SkarvMover> Character;
  /// Move input per reference pixel of swipe in a frame.
  float swerveStrength = 2;

 private:
  void OnFrame() override;

  Engine::Ref<Ostwick::Runner::SwerveInput> _swerveInput;
  Engine::Ref<ArcadeIdle::Global::LevelManager> _levelManager;
};

}  // namespace Skarvel::Player
