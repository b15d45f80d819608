#pragma once
/// FinalScoreUI: the final score panel of an end-of-level presentation, which grows in, counts the collected entities
/// and the score up, then bursts coins, for show only, that fly one by one to the currency icon, each landing with a
/// success vibration.
#include "engine/scene/assets.h"
#include "engine/scene/component.h"
#include "engine/ui/text.h"
#include "modules/injection/signal_bus.h"
#include "shell/haptics/haptics_manager.h"
#include "shell/score/i_final_score_ui.h"

namespace Ostwick {

class FinalScoreUI final : public Engine::Component, public IFinalScoreUI {
 public:
  static void Describe(Engine::Type<FinalScoreUI>& type);

  /// At most this many coins burst, whatever the score.
  static constexpr int maxCoins = 20;
  /// Score points that one coin of the burst stands for, in Show.
  static constexpr int coinScale = 10;

  /// Seconds of the panel's grow-in.
  float scorePnlOpenDuration = 1;
  /// Half the width of the coin burst, in the coins' position units (pixels on a screen-space canvas).
  float spreadFactor = 100;
  /// Shows "x" and the entities: "x7".
  Engine::Ref<Engine::Text> entityText;
  Engine::Ref<Engine::Text> scoreText;
  /// Where the coins appear.
  Engine::Ref<Engine::SceneObject> currencyTransform;
  /// The currency icon that the coins fly to.
  Engine::Ref<Engine::SceneObject> finalCurrencyTransform;
  /// What a coin is a copy of: an element of the same canvas as the icon.
  Engine::Ref<Engine::Template> currencyTemplate;

  void Prepare(int entityScore, int currentScore) override;
  void Show(std::function<void()> onComplete) override;
  /// Bursts coins / scale coins (at most maxCoins; none for a scale of 0), each after its own random delay.
  void CollectCoins(int coins, int scale);

  int EntityScore() const { return _entityScore; }
  void SetEntityScore(int entityScore);
  int CurrentScore() const { return _currentScore; }
  void SetCurrentScore(int currentScore);

 private:
  void LaunchCoin();
  void LandCoin(Engine::SceneObject& coin);

  Engine::Ref<Injection::SignalBus> _signalBus;
  Engine::Ref<HapticsManager> _hapticsManager;
  int _finalEntityScore = 0;
  int _finalCurrentScore = 0;
  int _entityScore = 0;
  int _currentScore = 0;
};

}  // namespace Ostwick
