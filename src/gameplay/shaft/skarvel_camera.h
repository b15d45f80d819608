#pragma once
/// SkarvelCamera: stops the virtual camera that follows the player once the player crosses the win line, so the
/// camera stays where it is while the character falls on.
#include "engine/scene/component.h"
#include "modules/camera_rig/virtual_camera.h"
#include "modules/injection/signal_bus.h"

namespace Skarvel::Global {

class SkarvelCamera final : public Engine::Component {
 public:
  static void Describe(Engine::Type<SkarvelCamera>& type);

  /// The virtual camera that follows the player.
  Engine::Ref<CameraRig::VirtualCamera> cam;

 private:
  void OnEnable() override;
  void OnDisable() override;
  void OnCrossedWin();

  Engine::Ref<Injection::SignalBus> _signal;
};

}  // namespace Skarvel::Global
