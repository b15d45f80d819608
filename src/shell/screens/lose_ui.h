#pragma once
/// LoseUI: the screen of a failed level, which asks at once for the same level again or, with instant restart off,
/// shows "LEVEL n FAIL" half a second after the failure with a panel that grows in and waits for its button.
#include "engine/scene/component.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "modules/injection/signal_bus.h"
#include "modules/views/view.h"
#include "shell/storage/storage_manager.h"

namespace Ostwick {

class LoseUI final : public Engine::Component {
 public:
  static void Describe(Engine::Type<LoseUI>& type);

  /// Seconds of game time from the failure to the screen's show.
  static constexpr float showDelay = 0.5f;
  /// Seconds of the lose panel's grow-in, as long as the win panel's by default.
  static constexpr float losePnlOpenDuration = 0.5f;

  /// The panel that grows in.
  Engine::Ref<Engine::SceneObject> losePnl;
  /// The lose screen; always its own object's view.
  Engine::Ref<Views::View> view;
  /// Receives "LEVEL n FAIL".
  Engine::Ref<Engine::Text> levelCompleteText;
  /// The retry button; always the first button of its own object or its children.
  Engine::Ref<Engine::Button> loadNextButton;
  /// A failure reloads the level at once, and the screen is never seen.
  bool instantRestart = true;

  /// Fires LevelLoadSameSignal.
  void LoseButtonClick();

 protected:
  void OnLoaded() override;

 private:
  void OnEnable() override;
  void OnDisable() override;
  void OnLevelFail();
  void ShowView();

  Engine::Ref<Injection::SignalBus> _signalBus;
  Engine::Ref<StorageManager> _storageManager;
};

}  // namespace Ostwick
