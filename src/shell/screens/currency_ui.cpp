/*
 * Keeps the currency counter in step with the storage manager while the screen is enabled. A popup
 * signal sends a coin flying; its landing credits storage and fires CurrencyUpdateSignal, which
 * this same screen hears and answers by counting from the shown amount to the stored one. The
 * shown amount can therefore trail storage for a moment. Loading a level skips the count and shows
 * the stored amount directly.
 */
#include "shell/screens/currency_ui.h"

#include <stdexcept>

#include "engine/scene/application.h"
#include "modules/tween/tweens.h"
#include "shell/display/ui_utils.h"
#include "shell/math/saturating.h"
#include "shell/screens/icon_pulse.h"

namespace Ostwick {

void CurrencyUI::Describe(Engine::Type<CurrencyUI>& type) {
  type.Field("currencyText", &CurrencyUI::currencyText)
      .Field("currencyView", &CurrencyUI::currencyView)
      .Field("currencyTemplate", &CurrencyUI::currencyTemplate)
      .Field("finalCurrencyTransform", &CurrencyUI::finalCurrencyTransform)
      .Inject(&CurrencyUI::_signalBus)
      .Inject(&CurrencyUI::_storageManager);
}

void CurrencyUI::OnCreate() { _camera = Engine::Camera::Main(App()); }

void CurrencyUI::OnEnable() {
  // Signals fired while the screen was disabled did not reach it, so the shown amount is read
  // afresh from storage.
  Refresh();
  _signalBus->Subscribe<CurrencyUpdateSignal>(this, &CurrencyUI::OnCurrencyUpdate);
  _signalBus->Subscribe<LevelLoadSignal>(this, &CurrencyUI::Refresh);
  _signalBus->Subscribe<GameSignals::LevelStartSignal>(this, &CurrencyUI::OnLevelStart);
  _signalBus->Subscribe<GameSignals::LevelCompleteSignal>(this, &CurrencyUI::OnLevelEnd);
  _signalBus->Subscribe<LevelFailSignal>(this, &CurrencyUI::OnLevelEnd);
  _signalBus->Subscribe<CurrencyAddPopupSignal>(this, &CurrencyUI::OnCurrencyAddPopup);
}

void CurrencyUI::OnDisable() {
  // These mirror the subscriptions in OnEnable one for one; a handler added there needs its line
  // here, or it stays subscribed after the screen is disabled.
  _signalBus->Unsubscribe<CurrencyUpdateSignal>(this, &CurrencyUI::OnCurrencyUpdate);
  _signalBus->Unsubscribe<LevelLoadSignal>(this, &CurrencyUI::Refresh);
  _signalBus->Unsubscribe<GameSignals::LevelStartSignal>(this, &CurrencyUI::OnLevelStart);
  _signalBus->Unsubscribe<GameSignals::LevelCompleteSignal>(this, &CurrencyUI::OnLevelEnd);
  _signalBus->Unsubscribe<LevelFailSignal>(this, &CurrencyUI::OnLevelEnd);
  _signalBus->Unsubscribe<CurrencyAddPopupSignal>(this, &CurrencyUI::OnCurrencyAddPopup);
}

void CurrencyUI::SetCurrency(int currency) {
  _currency = currency;
  currencyText->text = UIUtils::MakeKmb(currency);
}

void CurrencyUI::Refresh() {
  currencyView->Show();
  SetCurrency(_storageManager->Currency());
}

void CurrencyUI::OnCurrencyUpdate() {
  // Starts from the amount on show, not from the last stored one: with 100 shown and 150 stored it
  // counts from 100 to 150.
  StartRoutine(UIUtils::IncrementScore(_currency, _storageManager->Currency(), countDuration,
                                       [this](int currency) { SetCurrency(currency); }, {}));
}

void CurrencyUI::OnLevelStart() { currencyView->Hide(); }

void CurrencyUI::OnLevelEnd() { currencyView->Show(); }

Engine::Camera& CurrencyUI::MainCamera() {
  // Looks again on a call that finds no camera held. If there is still none, the throw comes
  // before a coin is created.
  if (!_camera) _camera = Engine::Camera::Main(App());
  if (!_camera) throw std::runtime_error("CurrencyUI needs a main camera to place a coin");
  return *_camera;
}

void CurrencyUI::OnCurrencyAddPopup(const CurrencyAddPopupSignal& signal) {
  // A point behind the camera comes out mirrored, as the projection gives it.
  const Engine::Vector3 start = MainCamera().WorldToScreenPoint(signal.WorldPosition);
  Engine::SceneObject& coin =
      App().Instantiate(currencyTemplate->Root(), start, Engine::Math::Identity(), &GetSceneObject());
  // The landing comes half a second later, so the callback keeps the amount itself rather than a
  // reference to the signal.
  const int value = signal.CurrencyValue;
  Tweening::Move(coin, finalCurrencyTransform->GetTransform().Position(), coinFlightDuration)
      .SetEase(Tweening::Ease::Flash)
      .SetOwner(*this)
      .OnComplete([this, value, landed = Engine::Ref<Engine::SceneObject>(coin)] {
        // The tween ends with the coin and with this screen, so both are still here.
        _storageManager->SetCurrency(SaturatingAdd(_storageManager->Currency(), value));
        PulseIcon(*finalCurrencyTransform);
        App().Destroy(*landed);
        // Fired after storage is credited, because the count-up it starts reads its target from
        // there.
        _signalBus->Fire(CurrencyUpdateSignal{});
      });
}

}  // namespace Ostwick
