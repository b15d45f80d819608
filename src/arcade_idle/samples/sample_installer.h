#pragma once
/// SampleInstaller: what the arcade-idle sample scene binds beyond the project's installers: the parts that
/// components find beside themselves (colliders, trigger views, the waypoint of a land block), the player's storage
/// and the HUD pointer from the scene, and the framework's gameplay signals.
#include "modules/injection/installer.h"

namespace ArcadeIdle::Samples {

class SampleInstaller final : public Injection::ComponentInstaller {
 public:
  static void Describe(Engine::Type<SampleInstaller>&) {}

  void InstallBindings(Injection::Container& container) override;
};

}  // namespace ArcadeIdle::Samples
