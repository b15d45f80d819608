#pragma once
/// ConverterAnimation: a converter machine's animation: a drawer that opens for the input, a body that pulses with
/// a sound while it works, and a top cover that flips open for the output.
#include "arcade_idle/animation/machine_animation_base.h"
#include "engine/audio/audio_clip.h"
#include "engine/core/ref.h"
#include "engine/scene/scene_object.h"
#include "shell/sounds/sound_manager.h"

namespace Project::Scripts::Project::Generic {

class ConverterAnimation final : public MachineAnimationBase {
 public:
  static void Describe(Engine::Type<ConverterAnimation>& type);

  Engine::Ref<Engine::AudioClip> convertSound;
  /// The machine's body.
  Engine::Ref<Engine::SceneObject> root;
  Engine::Ref<Engine::SceneObject> bottomDrawer;
  Engine::Ref<Engine::SceneObject> topCover;

  /// Remembers where the drawer is closed and slides it open.
  void InputAnimation(std::function<void()> onComplete) override;
  /// Closes the drawer and pulses the body once; calls back as the body starts back to its own scale, about 0.8
  /// seconds after the start.
  void ProcessAnimation(std::function<void()> onComplete) override;
  /// Flips the cover open; it snaps shut 2 seconds after the start.
  void OutputAnimation(std::function<void()> onComplete) override;

 private:
  Engine::Ref<Ostwick::Sounds::SoundManager> _soundManager;
  /// The drawer's local z when it is closed.
  float _closedDrawerZ = 0;
};

}  // namespace Project::Scripts::Project::Generic
