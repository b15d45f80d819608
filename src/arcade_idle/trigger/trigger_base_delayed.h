#pragma once
/// TriggerBaseDelayed: a zone that is satisfied once the player has stayed inside it for a while, showing the
/// countdown on a filler; leaving before the end cancels the count.
#include "arcade_idle/trigger/trigger_base.h"
#include "engine/core/ref.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/ui_image.h"
#include "modules/reactive/subscription.h"

namespace ArcadeIdle::Trigger {

class TriggerBaseDelayed : public TriggerBase {
 public:
  static void Describe(Engine::Type<TriggerBaseDelayed>& type);

  /// Seconds of game time the player must stay inside.
  float delay = 1;
  /// Optional: shown (alpha 1) while counting, hidden (alpha 0) otherwise.
  Engine::Ref<Engine::CanvasGroup> fillPanel;
  /// Required: its fill amount shows the time counted over delay.
  Engine::Ref<Engine::UiImage> filler;

  /// Takes effect at the next check of a running count.
  void SetDelay(float newDelay) { delay = newDelay; }
  /// Back to idle: the count stops at 0 and the panel hides; the filler keeps its fill.
  void ResetTrigger();

  /// Starts the count, unless one has started since the player last left.
  void OnPlayerEnter(Player::PlayerStorage& playerStorage) override;
  void OnPlayerExit(Player::PlayerStorage& playerStorage) override;

 protected:
  void OnStart() override;

 private:
  void Count();
  void SetPanelAlpha(float alpha);

  /// The count has started and the player has not left since; it stays set after the satisfaction.
  bool _inTrigger = false;
  /// Seconds counted so far.
  float _currentTime = 0;
  Reactive::ScopedSubscription _timerDisposable;
};

}  // namespace ArcadeIdle::Trigger
