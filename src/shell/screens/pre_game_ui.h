#pragma once
/// PreGameUI: the screen shown while a loaded level waits for its start: it shows the level to play and a start
/// button, and hides itself once when the level starts, by the button or by the first tap on the play area.
#include "engine/scene/component.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "modules/injection/signal_bus.h"
#include "modules/views/view.h"
#include "shell/storage/storage_manager.h"

namespace Ostwick {

class PreGameUI final : public Engine::Component {
 public:
  static void Describe(Engine::Type<PreGameUI>& type);

  /// The pre-game panel.
  Engine::Ref<Views::View> view;
  /// Shows "LEVEL " and the level to play.
  Engine::Ref<Engine::Text> levelText;
  Engine::Ref<Engine::Button> startButton;

  /// The start button's handler: fires LevelStartSignal with Level 0 once, and hides the panel.
  void StartGame();

 private:
  void OnEnable() override;
  void OnDisable() override;
  void RefreshLevelText();
  void OnLevelStart();

  Engine::Ref<Injection::SignalBus> _signalBus;
  Engine::Ref<StorageManager> _storageManager;
  bool _levelStarted = false;
};

}  // namespace Ostwick
