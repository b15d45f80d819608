#pragma once
/// VirtualCamera: one way of framing the scene, which the real camera takes while this is the live one: it follows
/// a target at an offset and looks at one, each with damping, and its extensions adjust the result. Of the
/// enabled virtual cameras the one with the highest priority is live; of equal ones, the one enabled last.
#include "engine/core/ref.h"
#include "engine/scene/component.h"
#include "modules/camera_rig/camera_state.h"

namespace CameraRig {

class VirtualCamera final : public Engine::Component {
 public:
  static void Describe(Engine::Type<VirtualCamera>& type);

  int priority = 10;
  /// The camera keeps at followOffset (world axes) from it; none: the camera stays where its object is.
  Engine::Ref<Engine::SceneObject> follow;
  /// The camera turns to face it; none: it keeps its object's rotation.
  Engine::Ref<Engine::SceneObject> lookAt;
  Engine::Vector3 followOffset{0, 0, -10};
  /// Seconds, per world axis, to cover all but a hundredth of the way to where follow asks; 0 goes at once.
  Engine::Vector3 followDamping{1, 1, 1};
  /// Seconds to turn all but a hundredth of the way towards lookAt; 0 turns at once.
  float lookAtDamping = 0.5f;

  /// The state worked out in the last camera-rig stage (or, before the first, the object's own placement).
  const CameraState& State() const { return _state; }

 private:
  friend class Rig;

  void OnEnable() override;
  void OnDisable() override;
  /// Runs the pipeline; the position and rotation it reaches become the object's own.
  void UpdateState(float seconds);
  void Extend(PipelineStage stage, CameraState& state, float seconds);

  CameraState _state;
  bool _settled = false;  ///< Damping starts from the last state, which is there only after a first update.
};

/// The share of the remaining way that damping of damping seconds covers in seconds: 1 for no damping.
float DampingShare(float damping, float seconds);

}  // namespace CameraRig
