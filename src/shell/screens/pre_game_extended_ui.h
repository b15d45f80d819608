#pragma once
/// PreGameExtendedUI: the pre-game screen of a level with a shop: a badge on the shop button pulses while the
/// preferences say that a shop item is available, and the screen hides itself once when the level starts.
#include <string_view>

#include "engine/scene/component.h"
#include "engine/ui/ui_image.h"
#include "modules/injection/signal_bus.h"
#include "modules/tween/tween.h"
#include "modules/views/view.h"

namespace Ostwick {

class PreGameExtendedUI final : public Engine::Component {
 public:
  static void Describe(Engine::Type<PreGameExtendedUI>& type);

  /// The preference, an int, that is 1 while a shop item is available; written by the shop, outside the shell.
  static constexpr std::string_view itemAvailableKey = "ISITEMAVAILABLE";

  /// The badge on the shop button.
  Engine::Ref<Engine::UiImage> shopNotificationImg;
  /// The pre-game panel.
  Engine::Ref<Views::View> view;
  /// The shop panel, for content that opens it; this screen does not.
  Engine::Ref<Views::View> shopView;

  /// Shows the badge pulsing between scale 1 and 1.2, from 1, or hides it at scale 1.
  void SetNotificationOfShop(bool available);

 private:
  void OnEnable() override;
  void OnDisable() override;
  void OnStart() override;
  void RefreshBadge();
  void OnLevelStart();

  Engine::Ref<Injection::SignalBus> _signalBus;
  Tweening::Tween _shopNotiTween;
  bool _levelStarted = false;
};

}  // namespace Ostwick
