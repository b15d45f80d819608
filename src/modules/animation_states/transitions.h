#pragma once
/// Transitions: what content says to play on a StatePlayer: one clip, or a blend of clips by one parameter, with
/// the fade that leads into it and its speed.
#include <string>
#include <vector>

#include "engine/animation/animation_clip.h"
#include "engine/scene/type.h"

namespace AnimationStates {

struct ClipTransition {
  Engine::Ref<Engine::AnimationClip> clip;
  float fadeDuration = 0.25f;  ///< Seconds for a state to go from no weight to full weight, and back.
  float speed = 1;

  static void Describe(Engine::Type<ClipTransition>& type);
};

/// One clip of a blend, at the parameter value where it has all the weight.
struct BlendChild {
  Engine::Ref<Engine::AnimationClip> clip;
  float threshold = 0;

  static void Describe(Engine::Type<BlendChild>& type);
  friend bool operator==(const BlendChild& a, const BlendChild& b) {
    return a.clip == b.clip && a.threshold == b.threshold;
  }
};

/// Between two neighbouring thresholds the weight passes linearly from one clip to the next; below the first and
/// above the last, that clip has it all. The clips play in step, as fractions of one pass.
struct BlendTransition {
  std::vector<BlendChild> children;  ///< In increasing threshold.
  float fadeDuration = 0.25f;
  float speed = 1;
  float parameter = 0;  ///< Where the blend starts when it is first played.

  static void Describe(Engine::Type<BlendTransition>& type);
};

}  // namespace AnimationStates
