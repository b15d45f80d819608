#pragma once
/// StatePlayer: plays clips and one-parameter blends on its object, fading from what plays now into what is played
/// next, and calls back at their ends and events. It runs in the Animation stage.
#include <memory>
#include <string>
#include <vector>

#include "engine/animation/pose_mixer.h"
#include "engine/scene/component.h"
#include "modules/animation_states/blend_state.h"
#include "modules/animation_states/clip_state.h"
#include "modules/animation_states/transitions.h"

namespace AnimationStates {

class StatePlayer final : public Engine::Component {
 public:
  static void Describe(Engine::Type<StatePlayer>& type);

  float speed = 1;  ///< Multiplies every state's speed; fades keep their own pace.

  /// Makes the clip's state current and fades it in over the transition's fade, every other state out at the same
  /// pace. Playing the current state again does not restart it; a clip that does not loop and has played to its
  /// end starts again from its start, and so does a state that had faded out entirely. Each play clears the
  /// state's callbacks. Throws std::invalid_argument for a transition without a clip.
  ClipState& Play(const ClipTransition& transition);
  /// The same for a blend; a blend of the same clips at the same thresholds is the same state.
  BlendState& Play(const BlendTransition& transition);
  ClipState& Play(const Engine::AnimationClip& clip, float fadeDuration = 0, float clipSpeed = 1);

  /// The state the last Play made current; nullptr before any, or after Stop.
  State* Current() const;
  /// Whether the transition's clip is the current state.
  bool IsPlaying(const ClipTransition& transition) const;
  /// Every state stops at once and the object keeps the pose it has.
  void Stop();

 private:
  struct Firing {
    std::string event;  ///< Empty for the end of the current state.
    std::vector<State::Callback> callbacks;
  };

  void OnEnable() override;
  void OnDisable() override;
  void Tick(float seconds);
  void Enter(State& state, float fadeDuration, float stateSpeed);
  ClipState* Find(const Engine::AnimationClip& clip) const;
  void Fire(Firing& firing);

  std::vector<std::unique_ptr<State>> _states;
  Engine::PoseMixer _mixer;
  std::vector<std::string> _events;  // kept between frames so that a frame without events allocates nothing
  std::vector<Firing> _firings;
};

}  // namespace AnimationStates
