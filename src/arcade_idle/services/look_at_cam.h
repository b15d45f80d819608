#pragma once
/// LookAtCam: turns its object smoothly to face the main camera, as a billboard.
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/graphics/camera.h"
#include "engine/scene/component.h"

namespace ArcadeIdle::General {

class LookAtCam final : public Engine::Component {
 public:
  static void Describe(Engine::Type<LookAtCam>& type) { type.Field("rotationSpeed", &LookAtCam::rotationSpeed); }

  /// The share of the remaining turn made each second of game time.
  float rotationSpeed = 20;

 private:
  void OnStart() override;
  void OnFrame() override;

  /// The main camera when the scene started.
  Engine::Ref<Engine::Camera> _camera;
  Engine::Quaternion _targetRot = Engine::Math::Identity();
};

}  // namespace ArcadeIdle::General
