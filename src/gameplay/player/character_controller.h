#pragma once
/// CharacterController: a simple faller without the character motor: the fall speeds up by a fixed amount each
/// frame up to a limit, and the swerve input moves the object sideways in its own space.
#include "engine/physics/rigidbody.h"
#include "engine/scene/component.h"
#include "runner/input/swerve_input.h"

namespace Skarvel::Player {

class CharacterController final : public Engine::Component {
 public:
  static void Describe(Engine::Type<CharacterController>& type);

  /// Added to the fall speed every frame, not every second: the fall speeds up faster at higher frame rates.
  float gravity = 20;
  float maxFallVelocity = 50;
  /// The body whose velocity the fall sets; the one on this object when content leaves it empty.
  Engine::Ref<Engine::Rigidbody> rigid;
  float moveStrength = 1;
  /// Bound on the strengthened swerve factor before it is multiplied by frame time.
  float deltaMoveMax = 20;

 private:
  void OnLoaded() override;
  void OnFrame() override;

  Engine::Ref<Ostwick::Runner::SwerveInput> _swerveInput;
  float _fallVelocity = 0;
  float _sideMove = 0;
};

}  // namespace Skarvel::Player
