#pragma once
/// GameGestureUI: a hint on the screen of the gesture gameplay wants from the player (a cursor, a tap, a drag or a
/// swipe), placed where gameplay says.
#include "engine/graphics/texture.h"
#include "engine/scene/component.h"
#include "engine/ui/ui_image.h"
#include "modules/injection/signal_bus.h"
#include "modules/tween/tween.h"
#include "shell/signals/shell_signals.h"

namespace Ostwick {

class GameGestureUI final : public Engine::Component {
 public:
  using GestureType = Ostwick::GestureType;

  static void Describe(Engine::Type<GameGestureUI>& type);

  /// How far a swipe-up hint rises, in screen pixels, and in how many seconds of game time.
  static constexpr float swipeRise = 200;
  static constexpr float swipeDuration = 0.5f;

  Engine::Ref<Engine::Texture> cursorSprite;
  Engine::Ref<Engine::Texture> tapSprite;
  Engine::Ref<Engine::Texture> dragSprite;
  Engine::Ref<Engine::Texture> swipeSprite;
  /// The image that shows the hint.
  Engine::Ref<Engine::UiImage> spriteRenderer;

  /// Shows the hint of type at position (screen pixels); None hides it. A swipe up rises and then loses its sprite.
  void UpdateGesture(GestureType type, const Engine::Vector3& position);

 private:
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnGesture(const GameGestureSignal& signal);

  Engine::Ref<Injection::SignalBus> _signalBus;
  Tweening::Tween _swipe;
};

}  // namespace Ostwick
