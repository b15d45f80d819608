#pragma once
/// TransformStaticPositionCurve: keeps a still object of the flat world where the curved-world controller draws
/// it: placed on the bent world and tilted with it, every frame, from where it stood when its scene started.
#include "engine/core/math.h"
#include "engine/scene/component.h"
#include "modules/curved_world/curved_world_controller.h"

namespace Project::Scripts::Project::Generic {

class TransformStaticPositionCurve final : public Engine::Component {
 public:
  static void Describe(Engine::Type<TransformStaticPositionCurve>& type);

  /// The scene's controller, from the scene's container.
  Engine::Ref<CurvedWorld::CurvedWorldController> curvedWorldController;
  // Where the object stood in the flat world when its scene started; moving it later changes nothing.
  Engine::Vector3 originalPosition{0, 0, 0};
  Engine::Quaternion originalRotation = Engine::Math::Identity();
  Engine::Vector3 forward{0, 0, 1};
  Engine::Vector3 right{1, 0, 0};

 private:
  void OnStart() override;
  void OnFrame() override;
};

}  // namespace Project::Scripts::Project::Generic
