#pragma once
/// FollowBone: moves with a bone of a character, keeping the offset it had when its scene started and taking the
/// bone's rotation.
#include "engine/scene/component.h"
#include "engine/scene/scene_object.h"

namespace Brisquet::Global {

class FollowBone final : public Engine::Component {
 public:
  static void Describe(Engine::Type<FollowBone>& type);

  Engine::Ref<Engine::SceneObject> target;

 private:
  void OnStart() override;
  void OnFrame() override;

  Engine::Vector3 _posOffset{0, 0, 0};
};

}  // namespace Brisquet::Global
