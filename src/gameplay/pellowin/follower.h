#pragma once
/// Follower: keeps the distance to a target that it had when its scene started, and turns as the target does,
/// plus a fixed turn.
#include "engine/scene/component.h"
#include "engine/scene/scene_object.h"

namespace Pellowin::Global {

class Follower final : public Engine::Component {
 public:
  static void Describe(Engine::Type<Follower>& type);

  Engine::Ref<Engine::SceneObject> toFollow;
  /// Euler degrees added to the target's angles.
  Engine::Vector3 rotOffset{90, 0, 0};

 private:
  void OnStart() override;
  void OnFrame() override;

  Engine::Vector3 _offset{0, 0, 0};
};

}  // namespace Pellowin::Global
