#pragma once
/// PlayerInput: turns the stick's 2D value into a move on the ground plane and fires it to the walking player as a
/// PlayerInputSignal.
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/scene/component.h"
#include "modules/injection/signal_bus.h"

namespace ArcadeIdle::Player {

class PlayerInput : public Engine::Component {
 public:
  static void Describe(Engine::Type<PlayerInput>& type);

  /// Every move that is not zero is made unit length.
  bool normalizeInput = false;

  /// input is the stick: x to the right, y forward. A scene's control calls it.
  void ProcessInput(const Engine::Vector2& input);

 private:
  Engine::Ref<Injection::SignalBus> _signalBus;
};

}  // namespace ArcadeIdle::Player
