#pragma once
/// LookAtCamera: turns a sign or a label smoothly towards the main camera. The direction is taken afresh once a
/// second of game time, and the turn towards it runs every frame.
#include "engine/core/math.h"
#include "engine/graphics/camera.h"
#include "engine/scene/component.h"

namespace Project::Scripts::Project::Generic {

class LookAtCamera final : public Engine::Component {
 public:
  static void Describe(Engine::Type<LookAtCamera>& type);

  /// How fast the turn closes in: the share of what is left that a second would take, clamped to all of it.
  float rotationSpeed = 20;

  /// Aims at the camera anew; with the camera exactly here, the target is the identity rotation.
  void Process();

  /// The rotation the object turns towards; its own until a main camera is seen.
  const Engine::Quaternion& TargetRotation() const { return _targetRot; }

 private:
  void OnStart() override;
  void OnFrame() override;

  Engine::Ref<Engine::Camera> _camera;                       // the main camera when its scene started
  Engine::Quaternion _targetRot = Engine::Math::Identity();  // the object's own from its scene's start
};

}  // namespace Project::Scripts::Project::Generic
