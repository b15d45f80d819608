#pragma once
/// PlayerView: the player's health as the fill of an image.
#include "engine/scene/component.h"
#include "engine/ui/ui_image.h"
#include "gameplay/damageable/damageable.h"

namespace Skarvel::Player {

class PlayerView final : public Engine::Component {
 public:
  static void Describe(Engine::Type<PlayerView>& type);

  Engine::Ref<Damageable::Damageable> damageable;
  Engine::Ref<Engine::UiImage> healthImage;

 private:
  void OnEnable() override;
  void OnDisable() override;
  void OnStart() override;
  void ShowFill(float fill);
};

}  // namespace Skarvel::Player
