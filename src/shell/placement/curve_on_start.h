#pragma once
/// CurveOnStart: holds a curvature for a curved-world controller. It changes nothing yet: the controller keeps its
/// own curvature.
#include "engine/scene/component.h"
#include "modules/curved_world/curved_world_controller.h"

namespace Project::Scripts::Project::Generic {

class CurveOnStart final : public Engine::Component {
 public:
  static void Describe(Engine::Type<CurveOnStart>& type) {
    type.Field("curvedWorldController", &CurveOnStart::curvedWorldController)
        .Field("curvature", &CurveOnStart::curvature);
  }

  Engine::Ref<CurvedWorld::CurvedWorldController> curvedWorldController;
  float curvature = 12;
};

}  // namespace Project::Scripts::Project::Generic
