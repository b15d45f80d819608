#pragma once
/// FollowXZ: makes its object trail a target on the ground plane at a fixed height, catching up at once when it has
/// fallen far behind.
#include "engine/core/ref.h"
#include "engine/scene/component.h"
#include "engine/scene/scene_object.h"

namespace ArcadeIdle::Helper {

class FollowXZ : public Engine::Component {
 public:
  static void Describe(Engine::Type<FollowXZ>& type);

  /// A follower further along a trail (a larger index) is a little faster, 0.05 units a second for each step.
  void Init(float speed, Engine::SceneObject& toFollow, int index, float y);
  /// The object stays where it is from now on.
  void Stop() { _toFollow.Reset(); }

  /// One step of dt seconds.
  void UpdatePosition(float dt);

 private:
  void OnFrame() override;

  Engine::Ref<Engine::SceneObject> _toFollow;
  /// Units a second, in x and in z.
  float _speed = 0;
  /// The world height the follower keeps while it trails.
  float _y = 0;
};

}  // namespace ArcadeIdle::Helper
