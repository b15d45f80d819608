#pragma once
/// SkarvMover: the falling player's character-motor controller: runs along platforms, falls under strong gravity
/// with light air control and a fall-speed limit, takes one-shot velocity kicks, and jumps on a press, while the
/// finger is held on a platform, or when a stomp forces it.
#include <limits>

#include "engine/audio/audio_clip.h"
#include "engine/core/event.h"
#include "engine/core/math.h"
#include "engine/graphics/particle_system.h"
#include "engine/scene/component.h"
#include "gameplay/player/player_character_inputs.h"
#include "modules/motor/character_controller.h"
#include "modules/motor/character_motor.h"
#include "shell/haptics/haptics_manager.h"
#include "shell/level/level_manager.h"
#include "shell/sounds/sound_manager.h"

namespace Skarvel::Player {

class SkarvMover final : public Engine::Component, public ::Motor::ICharacterController {
 public:
  static void Describe(Engine::Type<SkarvMover>& type);

  /// The motor on the same object; the mover becomes its controller when the scene starts.
  Engine::Ref<::Motor::CharacterMotor> Motor;

  // Stable movement.
  float MaxStableMoveSpeed = 10;       ///< Units a second along the ground at full input.
  float StableMovementSharpness = 15;  ///< Per second: exponential approach to the grounded target velocity.
  float OrientationSharpness = 10;     ///< Per second: exponential turn toward the look direction.

  // Air movement.
  float MaxAirMoveSpeed = 10;      ///< Units a second of air control at full input.
  float AirAccelerationSpeed = 5;  ///< Per second.
  float Drag = 0.1f;               ///< Per second.

  // Jumping.
  /// Jump from any ground contact, not only from stable ground.
  bool AllowJumpingWhenSliding = false;
  float JumpSpeed = 10;                  ///< Units a second along the jump direction.
  float JumpPreGroundingGraceTime = 0;   ///< Seconds a jump request stays valid.
  float JumpPostGroundingGraceTime = 0;  ///< Seconds after losing ground within which a jump is still allowed.

  // Misc.
  Engine::Vector3 Gravity{0, -30, 0};  ///< Units a second squared, while airborne.
  float maxFallVelocity = 100;         ///< Units a second: the limit on the vertical speed, both ways.
  /// Detached from its parent and played where the character lands.
  Engine::Ref<Engine::ParticleSystem> landEffect;
  Engine::Ref<Engine::AudioClip> landClip;

  Engine::Event<> OnJump;
  /// Raised in every airborne step that starts with the stored velocity pointing down, not once a fall.
  Engine::Event<> OnFalling;
  Engine::Event<> OnLand;

  /// Units a second at the end of the last airborne step; grounded steps leave it alone.
  const Engine::Vector3& CurrentVelocity() const { return _currentVelocity; }
  /// The kicks waiting for the next motor step, in units a second.
  const Engine::Vector3& InternalVelocityAdd() const { return _internalVelocityAdd; }

  /// Sets the move and look directions; a tap requests a jump whatever the level's state.
  void SetInputs(const PlayerCharacterInputs& inputs);
  /// Requests a jump while the level runs and has not ended.
  void RequestJump();
  /// Makes the next jump happen wherever the character is, then requests one as RequestJump does. The forced
  /// flag stays set until a jump uses it, also when the level is not running.
  void ForceJump();
  /// Adds to the one-shot velocity that the next motor step applies once, in units a second.
  void AddVelocity(const Engine::Vector3& velocity);

  // The motor's questions, each step.
  void UpdateRotation(Engine::Quaternion& rotation, float deltaTime) override;
  void UpdateVelocity(Engine::Vector3& velocity, float deltaTime) override;
  void AfterCharacterUpdate(float deltaTime) override;

 private:
  void OnStart() override;

  void Land();
  /// Stable ground, or any ground when jumping from slides is allowed.
  bool OnJumpGround() const;
  bool MayRequestJump() const;
  void MarkJumpRequested();

  Engine::Ref<ArcadeIdle::Global::LevelManager> _levelManager;
  Engine::Ref<Ostwick::Sounds::SoundManager> _soundManager;
  Engine::Ref<Ostwick::HapticsManager> _hapticsManager;

  Engine::Vector3 _moveInputVector{0, 0, 0};
  Engine::Vector3 _lookInputVector{0, 0, 0};
  Engine::Vector3 _internalVelocityAdd{0, 0, 0};
  Engine::Vector3 _currentVelocity{0, 0, 0};
  bool _jumpRequested = false;
  bool _jumpConsumed = false;
  bool _jumpedThisFrame = false;
  bool _forceJumpRequested = false;
  float _timeSinceJumpRequested = std::numeric_limits<float>::infinity();  ///< Seconds.
  float _timeSinceLastAbleToJump = 0;                                      ///< Seconds.
};

}  // namespace Skarvel::Player
