#pragma once
/// CurrencyUI: the counter of the player's stored currency in short K/M/B form, shown before and after a level, which
/// counts up when currency is added and flies a coin from a world point to itself, crediting the coin on arrival.
#include "engine/graphics/camera.h"
#include "engine/scene/assets.h"
#include "engine/scene/component.h"
#include "engine/ui/text.h"
#include "modules/injection/signal_bus.h"
#include "modules/views/view.h"
#include "shell/signals/shell_signals.h"
#include "shell/storage/storage_manager.h"

namespace Ostwick {

class CurrencyUI final : public Engine::Component {
 public:
  static void Describe(Engine::Type<CurrencyUI>& type);

  /// Seconds the shown currency takes to count up to the stored one.
  static constexpr float countDuration = 0.1f;
  /// Seconds a coin flies to the counter.
  static constexpr float coinFlightDuration = 0.5f;

  Engine::Ref<Engine::Text> currencyText;
  /// The counter panel.
  Engine::Ref<Views::View> currencyView;
  /// What a flying coin is a copy of: an element of a screen-space canvas, where a screen point is a position.
  Engine::Ref<Engine::Template> currencyTemplate;
  /// The counter's icon, where the coins land.
  Engine::Ref<Engine::SceneObject> finalCurrencyTransform;

  /// The currency shown.
  int Currency() const { return _currency; }
  void SetCurrency(int currency);

 private:
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;
  void Refresh();
  void OnCurrencyUpdate();
  void OnLevelStart();
  void OnLevelEnd();
  void OnCurrencyAddPopup(const CurrencyAddPopupSignal& signal);
  /// The main camera taken when created; while there was none then (a camera enabled later in the same load),
  /// the main camera now.
  Engine::Camera& MainCamera();

  Engine::Ref<Injection::SignalBus> _signalBus;
  Engine::Ref<StorageManager> _storageManager;
  Engine::Ref<Engine::Camera> _camera;
  int _currency = 0;
};

}  // namespace Ostwick
