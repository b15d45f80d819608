#pragma once
/// PlayerAnimationSet: the animations of one look of the walking player, so that the look can be swapped at run
/// time.
#include "engine/scene/assets.h"
#include "modules/animation_states/transitions.h"

namespace ArcadeIdle::Player {

class PlayerAnimationSet final : public Engine::Asset {
 public:
  static void Describe(Engine::Type<PlayerAnimationSet>& type) {
    type.Field("moveBlendTransition", &PlayerAnimationSet::moveBlendTransition)
        .Field("attackClip", &PlayerAnimationSet::attackClip)
        .Field("hitClip", &PlayerAnimationSet::hitClip);
  }

  /// Parameter 0 is standing, 1 a full move.
  AnimationStates::BlendTransition moveBlendTransition;
  /// The swing.
  AnimationStates::ClipTransition attackClip;
  /// Its clip carries an event named "Hit" at the moment of impact.
  AnimationStates::ClipTransition hitClip;
};

}  // namespace ArcadeIdle::Player
