#pragma once
/// InteractionUI: an interaction indicator whose radial fill runs over a given time, shown while it runs.
#include "engine/core/ref.h"
#include "engine/graphics/texture.h"
#include "engine/scene/component.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/ui_image.h"

namespace ArcadeIdle::Player {

class InteractionUI : public Engine::Component {
 public:
  static void Describe(Engine::Type<InteractionUI>& type);

  /// Active while the indicator runs.
  Engine::Ref<Engine::SceneObject> parent;
  Engine::Ref<Engine::Texture> defaultInteraction;
  Engine::Ref<Engine::UiImage> iconImg;
  /// Its fill runs from 0 to 1.
  Engine::Ref<Engine::UiImage> fillImg;

  void HideInteraction();
  /// Runs the fill from 0 over duration seconds, starting again when one runs, and hides the indicator when it is
  /// full; with defaultSprite the icon shows defaultInteraction.
  void ShowInteraction(float duration, bool defaultSprite);
  /// The same with interactionSprite as the icon.
  void ShowInteraction(float duration, Engine::Texture& interactionSprite);
  // A pointer would otherwise pass for the flag.
  void ShowInteraction(float duration, const Engine::Texture* interactionSprite) = delete;

 protected:
  void OnStart() override;
};

}  // namespace ArcadeIdle::Player
