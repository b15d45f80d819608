/*
 * Drives the badge of the shop button and the one-time hiding of the panel. The badge is refreshed
 * at start and at each visibility change of view, from a preference that this class only reads.
 * The view event and the level-start signal are connected in OnEnable and disconnected in
 * OnDisable with the same handlers.
 */
#include "shell/screens/pre_game_extended_ui.h"

#include "engine/scene/application.h"
#include "modules/tween/tweens.h"
#include "shell/signals/shell_signals.h"

namespace Ostwick {

void PreGameExtendedUI::Describe(Engine::Type<PreGameExtendedUI>& type) {
  type.Field("shopNotificationImg", &PreGameExtendedUI::shopNotificationImg)
      .Field("view", &PreGameExtendedUI::view)
      .Field("shopView", &PreGameExtendedUI::shopView)
      .Inject(&PreGameExtendedUI::_signalBus);
}

void PreGameExtendedUI::OnEnable() {
  view->onVisibilityChanged.Add(this, &PreGameExtendedUI::RefreshBadge);
  _signalBus->Subscribe<GameSignals::LevelStartSignal>(this, &PreGameExtendedUI::OnLevelStart);
}

void PreGameExtendedUI::OnDisable() {
  view->onVisibilityChanged.Remove(this, &PreGameExtendedUI::RefreshBadge);
  _signalBus->Unsubscribe<GameSignals::LevelStartSignal>(this, &PreGameExtendedUI::OnLevelStart);
}

void PreGameExtendedUI::OnStart() { RefreshBadge(); }

void PreGameExtendedUI::RefreshBadge() {
  // A missing key reads as 0, so the badge stays hidden; a value such as 2 hides it too.
  SetNotificationOfShop(App().GetPreferences().GetInt(itemAvailableKey, 0) == 1);
}

void PreGameExtendedUI::SetNotificationOfShop(bool available) {
  shopNotificationImg->SetEnabled(available);
  // The old tween goes before the scale is reset, or it would keep moving the badge away from 1
  // and a second call would leave two tweens on it.
  _shopNotiTween.Kill();
  shopNotificationImg->GetTransform().SetLocalScale(Engine::Vector3(1));
  if (!available) return;
  _shopNotiTween = Tweening::Scale(*shopNotificationImg, 1.2f, 0.5f).SetLoops(-1, Tweening::LoopType::Yoyo);
}

void PreGameExtendedUI::OnLevelStart() {
  // The flag is never cleared, so a later start signal does not hide a panel that was shown again.
  if (_levelStarted) return;
  view->Hide();
  _levelStarted = true;
}

}  // namespace Ostwick
