#pragma once
/// CameraExtension: a component beside a VirtualCamera that adjusts the camera's state after stages of its
/// pipeline: axis locks, confiners, checkpoint framings. Extensions run in the order of the object's components,
/// and only while enabled.
#include "engine/scene/component.h"
#include "modules/camera_rig/camera_state.h"

namespace CameraRig {

class VirtualCamera;

class CameraExtension : public Engine::Component {
 public:
  /// After stage has set its part of state; seconds is the frame's scaled time, 0 when the camera goes straight
  /// to its targets without damping.
  virtual void PostStage(VirtualCamera& camera, PipelineStage stage, CameraState& state, float seconds) = 0;
};

}  // namespace CameraRig
