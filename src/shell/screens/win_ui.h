#pragma once
/// WinUI: the screen of a completed level: half a second after the completion it shows "LEVEL n COMPLETE" with a
/// panel that grows in, and its button asks for the next level.
#include "engine/scene/component.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "modules/injection/signal_bus.h"
#include "modules/views/view.h"
#include "shell/signals/shell_signals.h"

namespace Ostwick {

class WinUI final : public Engine::Component {
 public:
  static void Describe(Engine::Type<WinUI>& type);

  /// Seconds of game time from the completion to the screen's show.
  static constexpr float showDelay = 0.5f;

  /// Seconds of the panel's grow-in.
  float victoryPnlOpenDuration = 0.5f;
  /// The win screen; its own object's view when content names none.
  Engine::Ref<Views::View> view;
  /// A second text of the screen, for content to fill; the screen writes only levelText.
  Engine::Ref<Engine::Text> levelCompleteText;
  /// Receives "LEVEL n COMPLETE".
  Engine::Ref<Engine::Text> levelText;
  /// Asks for the next level; its own object's or a child's button when content names none.
  Engine::Ref<Engine::Button> winButton;
  /// The panel that grows in.
  Engine::Ref<Engine::SceneObject> victoryPnl;

  /// Fires LevelLoadNextSignal, at every press.
  void WinButtonClick();

 protected:
  void OnLoaded() override;

 private:
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;
  void OnLevelComplete(const GameSignals::LevelCompleteSignal& signal);
  void ShowView();

  Engine::Ref<Injection::SignalBus> _signalBus;
};

}  // namespace Ostwick
