#pragma once
/// CoroutineBuilderExample: shows the timed routine builder with a looping chain of two steps that drives a cube
/// down and then up and back, recolours it after the descent, and gives up as soon as the pointer is held down.
#include "engine/graphics/mesh_renderer.h"
#include "engine/scene/component.h"
#include "engine/scene/scene_object.h"

namespace Vexmoor::Utils::Samples {

class CoroutineBuilderExample : public Engine::Component {
 public:
  static void Describe(Engine::Type<CoroutineBuilderExample>& type) {
    type.Field("_cube", &CoroutineBuilderExample::_cube).Field("_rend", &CoroutineBuilderExample::_rend);
  }

 private:
  void OnStart() override;

  /// The object moved between heights 3 and -3.
  Engine::Ref<Engine::SceneObject> _cube;
  /// Its own material's colour changes after each descent.
  Engine::Ref<Engine::MeshRenderer> _rend;
};

}  // namespace Vexmoor::Utils::Samples
