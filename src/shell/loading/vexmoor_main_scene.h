#pragma once
/// VexmoorMainScene: keeps its object alive across the boot scene's hand-off, then removes itself and leaves the
/// object behind.
#include <string_view>

#include "engine/scene/component.h"
#include "engine/scene/scene.h"

namespace Ostwick {

class VexmoorMainScene final : public Engine::Component {
 public:
  static void Describe(Engine::Type<VexmoorMainScene>& type) { type.Field("showLogs", &VexmoorMainScene::showLogs); }

  bool showLogs = false;

  /// Nothing is left to prepare once the scene has started.
  void Ready() {}
  /// Writes info to the log when showLogs is set.
  void Log(std::string_view info) const;

 private:
  void OnStart() override;
  void OnFrame() override;

  /// The active scene when this one started; a different one means the hand-off happened.
  Engine::Ref<Engine::Scene> _activeScene;
  bool _listening = false;
};

}  // namespace Ostwick
