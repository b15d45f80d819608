#pragma once
/// SwerveInputMovement: moves a target sideways by the swerve factor while a run goes on, within a lane of local x.
#include "engine/scene/component.h"
#include "modules/injection/signal_bus.h"
#include "runner/input/swerve_input.h"

namespace Engine {
class SceneObject;
}

namespace Ostwick::Runner {

class SwerveInputMovement final : public Engine::Component {
 public:
  static void Describe(Engine::Type<SwerveInputMovement>& type);

  /// The object moved; normally this one, or one that moves with it.
  Engine::Ref<Engine::SceneObject> target;
  float moveStrength = 2;
  /// Bound on the strengthened factor before it is multiplied by frame time.
  float deltaMoveMax = 50;
  /// Half the lane's width, in this object's local x.
  float moveMax = 2;

  /// The sideways step of the last frame, in local units.
  float SideMove() const { return _sideMove; }

 private:
  void OnEnable() override;
  void OnDisable() override;
  void OnFrame() override;
  void StartMove();
  void StopMove();

  Engine::Ref<SwerveInput> _swerveInput;
  Engine::Ref<Injection::SignalBus> _signalBus;
  bool _canMove = false;
  float _sideMove = 0;
};

}  // namespace Ostwick::Runner
