#pragma once
/// ShellSample: the buttons of the shell's sample scene: each sends one of the shell's transient screens its
/// signal, in turn through a few examples, or opens the final score with its stars.
#include "engine/scene/component.h"
#include "modules/injection/signal_bus.h"
#include "modules/views/view.h"
#include "shell/score/final_score_ui.h"
#include "shell/score/star_manager.h"
#include "shell/tutorial/tutorial_controller.h"

namespace Ostwick::Samples {

class ShellSample final : public Engine::Component {
 public:
  static void Describe(Engine::Type<ShellSample>& type);

  /// Popups rise from over this object of the world.
  Engine::Ref<Engine::SceneObject> popupAnchor;
  /// Gesture hints show on this element of a screen-space canvas.
  Engine::Ref<Engine::SceneObject> hintAnchor;
  /// The final score's screen, with its panel and its row of stars.
  Engine::Ref<Views::View> scoreView;
  Engine::Ref<FinalScoreUI> finalScore;
  Engine::Ref<StarManager> stars;
  /// What the final score counts up to, and the stars it fills.
  int scoreEntities = 7;
  int scoreValue = 120;
  int starCount = 3;
  /// Seconds of game time that each star takes to fill.
  float starDuration = 0.4f;
  /// Its steps are told of in the log as they complete.
  Engine::Ref<Tutorial::TutorialController> tutorial;

  /// The next banner message.
  void SendMessage();
  /// The next popup, each of the three animations in turn.
  void SendPopup();
  /// The next gesture hint; the last of the round puts the hint away, and so does a swipe up once it has risen, so
  /// that its image, left without a sprite, does not stay on the screen as a blank square.
  void SendHint();
  void HideHint();
  void ShowScore();
  void HideScore();

 private:
  void OnEnable() override;
  void OnTutorialStep(int index);

  Engine::Ref<Injection::SignalBus> _signalBus;
  int _message = 0;
  int _popup = 0;
  int _hint = 0;
};

}  // namespace Ostwick::Samples
