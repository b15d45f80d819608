#pragma once
/// PlayerHud: marks the player's object as the point that the HUD pointer turns from when its target is off screen.
#include "engine/scene/component.h"

namespace ArcadeIdle::HUD {

class PlayerHud final : public Engine::Component {
 public:
  static void Describe(Engine::Type<PlayerHud>&) {}
};

}  // namespace ArcadeIdle::HUD
