/*
 * Runs the final score panel as a chain: Prepare zeroes the shown numbers and stores the targets,
 * Show grows the panel and then counts up, and the end of the score count launches the coins.
 * Prepare has to come before Show, which relies on the targets and the zero scale it leaves. The
 * coins add nothing to a stored amount; each one only pulses the icon, vibrates and fires
 * CurrencyUpdateSignal as it lands.
 */
#include "shell/score/final_score_ui.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/scene/application.h"
#include "modules/tween/tweens.h"
#include "shell/display/ui_utils.h"
#include "shell/screens/icon_pulse.h"
#include "shell/signals/shell_signals.h"

namespace Ostwick {

namespace {
/// Seconds of each leg of a coin's flight, and the longest wait before its first.
constexpr float coinLegDuration = 0.5f;
constexpr float coinMaxDelay = 0.5f;
/// Seconds the shown entities and score take to count up.
constexpr float entityCountDuration = 0.5f;
constexpr float scoreCountDuration = 0.25f;
}  // namespace

void FinalScoreUI::Describe(Engine::Type<FinalScoreUI>& type) {
  type.Field("scorePnlOpenDuration", &FinalScoreUI::scorePnlOpenDuration)
      .Field("spreadFactor", &FinalScoreUI::spreadFactor)
      .Field("entityText", &FinalScoreUI::entityText)
      .Field("scoreText", &FinalScoreUI::scoreText)
      .Field("currencyTransform", &FinalScoreUI::currencyTransform)
      .Field("finalCurrencyTransform", &FinalScoreUI::finalCurrencyTransform)
      .Field("currencyTemplate", &FinalScoreUI::currencyTemplate)
      .Inject(&FinalScoreUI::_signalBus)
      .Inject(&FinalScoreUI::_hapticsManager);
}

void FinalScoreUI::SetEntityScore(int entityScore) {
  _entityScore = entityScore;
  entityText->text = fmt::format("x{}", entityScore);
}

void FinalScoreUI::SetCurrentScore(int currentScore) {
  _currentScore = currentScore;
  scoreText->text = fmt::format("{}", currentScore);
}

void FinalScoreUI::Prepare(int entityScore, int currentScore) {
  SetEntityScore(0);
  SetCurrentScore(0);
  _finalEntityScore = entityScore;
  _finalCurrentScore = currentScore;
  // Show grows the panel from this zero scale; without it the tween to 1 would have nothing to
  // grow from.
  GetTransform().SetLocalScale(Engine::Vector3(0));
}

void FinalScoreUI::Show(std::function<void()> onComplete) {
  // The tween is this panel's, so its callbacks end with it.
  Tweening::Scale(*this, 1, scorePnlOpenDuration).OnComplete([this, onComplete = std::move(onComplete)] {
    // Both counts start together once the panel is open. The score takes half as long as the
    // entities, so the coins can burst while the entities are still counting.
    StartRoutine(UIUtils::IncrementScore(_entityScore, _finalEntityScore, entityCountDuration,
                                         [this](int value) { SetEntityScore(value); }, {}));
    StartRoutine(UIUtils::IncrementScore(
        _currentScore, _finalCurrentScore, scoreCountDuration, [this](int value) { SetCurrentScore(value); },
        [this, onComplete] {
          // The caller hears that the score is in before the first coin is created, not after the
          // last one lands.
          if (onComplete) onComplete();
          CollectCoins(_finalCurrentScore, coinScale);
        }));
  });
}

void FinalScoreUI::CollectCoins(int coins, int scale) {
  if (scale == 0) return;
  // A score of 120 at a scale of 10 gives 12 coins, 250 gives 25 cut to 20, and 9 gives none.
  const int count = std::min(coins / scale, maxCoins);
  for (int i = 0; i < count; ++i) LaunchCoin();
}

void FinalScoreUI::LaunchCoin() {
  Engine::Random& random = App().GetRandom();
  Engine::SceneObject& coin = App().Instantiate(currencyTemplate->Root(), currencyTransform->GetTransform().Position(),
                                                Engine::Math::Identity(), &GetSceneObject());
  // Each axis is drawn on its own, so the coins scatter over a square around their start; z stays
  // 0 to keep them in its plane.
  const Engine::Vector3 spread(random.Range(-spreadFactor, spreadFactor), random.Range(-spreadFactor, spreadFactor), 0);
  const float delay = random.Range(0.0f, coinMaxDelay);
  // Each leg is the coin's and this panel's, so the callbacks find both still there.
  Tweening::Move(coin, coin.GetTransform().Position() + spread, coinLegDuration)
      .SetDelay(delay)
      .SetOwner(*this)
      .OnComplete([this, flying = Engine::Ref<Engine::SceneObject>(coin)] {
        // The icon's position is read when the first leg ends, so a coin heads for where the icon
        // is by then.
        Tweening::Move(*flying, finalCurrencyTransform->GetTransform().Position(), coinLegDuration)
            .SetOwner(*this)
            .OnComplete([this, flying] { LandCoin(*flying); });
      });
}

void FinalScoreUI::LandCoin(Engine::SceneObject& coin) {
  PulseIcon(*finalCurrencyTransform);
  _hapticsManager->PlayHapticNotification(Vexmoor::Native::HapticNotificationType::Success);
  App().Destroy(coin);
  _signalBus->Fire(CurrencyUpdateSignal{});
}

}  // namespace Ostwick
