#include "gameplay/player/skarv_player.h"

#include "engine/scene/application.h"

namespace Skarvel::Player {

void SkarvPlayer::Describe(Engine::Type<SkarvPlayer>& type) {
  type.Field("Character", &SkarvPlayer::Character)
      .Field("swerveStrength", &SkarvPlayer::swerveStrength)
      .Inject(&SkarvPlayer::_swerveInput)
      .Inject(&SkarvPlayer::_levelManager);
}

void SkarvPlayer::OnFrame() {
  // While the level is not running nothing is sent, so the mover keeps the last move it was given.
  if (!_levelManager->LevelRunning()) return;
  PlayerCharacterInputs inputs;
  inputs.MoveAxisRight = _swerveInput->MoveFactor().x * swerveStrength;
  inputs.Tap = App().GetPointer().WentDown();
  Character->SetInputs(inputs);
}

}  // namespace Skarvel::Player
