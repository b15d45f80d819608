#pragma once
/// SoundStep: plays a clip once through an audio source, over whatever the source plays; the sound runs to its
/// own end.
#include "modules/feedback/feedback_step.h"

namespace Engine {
class AudioClip;
class AudioSource;
}  // namespace Engine

namespace Feedback {

class SoundStep final : public FeedbackStep {
 public:
  static void Describe(Engine::Type<SoundStep>& type);

  /// The source played through; none: the first on the step's own object.
  Engine::Ref<Engine::AudioSource> source;
  /// None: the source's own clip, from its start.
  Engine::Ref<Engine::AudioClip> clip;
  float volume = 1;  ///< Times the source's volume, for a clip of the step's own.

 private:
  void Begin() override;
  Engine::AudioSource* Target() const;
};

}  // namespace Feedback
