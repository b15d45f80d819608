#pragma once
/// GamePopupUI: short texts that pop up over a point of the world, from a fixed ring of text slots on a
/// screen-space canvas, each with one of three animations.
#include <string>
#include <vector>

#include "engine/graphics/camera.h"
#include "engine/scene/component.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/text.h"
#include "modules/injection/signal_bus.h"
#include "shell/signals/shell_signals.h"

namespace Ostwick {

class GamePopupUI final : public Engine::Component {
 public:
  using PopupAnimation = Ostwick::PopupAnimation;

  static void Describe(Engine::Type<GamePopupUI>& type);

  /// One text and its group per slot, in the order the slots are used; at least as many groups as texts.
  std::vector<Engine::Ref<Engine::Text>> popupTexts;
  std::vector<Engine::Ref<Engine::CanvasGroup>> popupCgs;
  /// How far a popup travels, in screen pixels.
  Engine::Vector3 defaultOffset{0, 300, 0};
  /// Seconds of game time of a popup's animation.
  float duration = 1.5f;

  /// Shows message in textColor over worldPosition (as the main camera sees it) in the next slot of the ring,
  /// restarting that slot even while its last popup still runs.
  void ShowPopup(const Engine::Vector3& worldPosition, const std::string& message, const Engine::Color& textColor,
                 PopupAnimation popupAnimation);
  /// A black "Debug" popup over the world's origin; the offset is not used.
  void ShowPopupDebug(Engine::Vector3 endPosOffset);

  /// The slot the next popup takes.
  int NextSlot() const { return _lastIndex; }

 private:
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnPopup(const GamePopupSignal& signal);

  Engine::Ref<Injection::SignalBus> _signalBus;
  /// The main camera when this component was created, or else at the first popup.
  Engine::Ref<Engine::Camera> _camera;
  int _lastIndex = 0;
};

}  // namespace Ostwick
