#pragma once
/// PlayerAnimation: animates the walking player: a move blend from idle to run that follows how fast the player is
/// asked to move, and a swing and a hit clip played over it, on a look that can be swapped at run time.
#include <functional>

#include "arcade_idle/player/player_animation_set.h"
#include "engine/core/ref.h"
#include "engine/core/scheduler.h"
#include "engine/scene/component.h"
#include "modules/animation_states/blend_state.h"
#include "modules/animation_states/state_player.h"

namespace ArcadeIdle::Player {

class PlayerMover;

class PlayerAnimation : public Engine::Component {
 public:
  static void Describe(Engine::Type<PlayerAnimation>& type);

  /// Seconds after enabling before the blend is played and driven.
  static constexpr float SetUpDelay = 0.1f;
  /// Seconds of the fixed-speed fades into the move blend, and into the swing and the hit.
  static constexpr float MoveBlendFade = 0.3f;
  static constexpr float ClipFade = 0.1f;

  /// The default look.
  Engine::Ref<PlayerAnimationSet> regularAnimationSet;
  /// Per second: how fast the blend parameter may rise.
  float moveSmoothing = 5;

  /// Plays the regular look's swing; the move blend comes back by itself when it ends.
  virtual void DoSwing();
  /// Plays the regular look's hit and runs onHit, when given, at its "Hit" event; the move blend comes back only at
  /// EndHit.
  virtual void DoHit(std::function<void()> onHit);
  virtual void EndHit();

  /// Only the move blend follows the current look; the swing and the hit are always the regular look's.
  void SetAnimationSet(PlayerAnimationSet& animationSet);
  void SetDefaultAnimationSet();

  void SetToUseAbility() { _usingAbility = true; }
  void StopUseAbility() { _usingAbility = false; }
  void SetToDefault() { _usingAbility = false; }
  bool IsUsingAbility() const { return _usingAbility; }

 protected:
  void OnEnable() override;
  void OnDisable() override;
  /// The move blend, once set up.
  void OnFrame() override;

  Engine::Ref<AnimationStates::StatePlayer> _animationStates;

 private:
  /// The move blend of the current look, which also ends a swing or a hit.
  void SetAnimationData();
  /// The bound animation states, else those of this object.
  AnimationStates::StatePlayer& States();

  Engine::Ref<PlayerMover> _playerMover;
  Engine::Ref<AnimationStates::BlendState> _moveBlendState;
  Engine::Ref<PlayerAnimationSet> _currentAnimationSet;
  float _lastSpeed = 0;
  bool _ready = false;
  bool _usingAbility = false;
  Engine::ScheduleHandle _delayedEnable;
};

}  // namespace ArcadeIdle::Player
