/*
 * Works out a camera's placement by passing one state through four stages, position, rotation and
 * two of corrections, and calls the object's extensions after each. The stages build on one
 * another: the aim starts from the position that the body stage and its extensions left. The
 * transform takes the result between Aim and Noise and is where the next update's damping starts.
 */
#include "modules/camera_rig/virtual_camera.h"

#include <cmath>

#include "engine/scene/application.h"
#include "engine/scene/scene_object.h"
#include "modules/camera_rig/camera_extension.h"
#include "modules/camera_rig/rig.h"

namespace CameraRig {

// With damping 1, a step of 0.5 seconds covers 1 - 100^-0.5 = 0.9 of the way; two such steps leave
// 0.1 * 0.1 = 0.01, just what one step of 1 second leaves.
float DampingShare(float damping, float seconds) {
  // Damping is tested before time, so no damping gives 1 even in a step of 0 seconds. The negated
  // comparisons also send NaN into these early returns.
  if (!(damping > 0)) return 1;
  if (!(seconds > 0)) return 0;
  // What is left shrinks to a hundredth over damping seconds, whatever the frame rate.
  return 1 - std::exp(-std::log(100.0f) * seconds / damping);
}

void VirtualCamera::Describe(Engine::Type<VirtualCamera>& type) {
  type.Field("priority", &VirtualCamera::priority)
      .Field("follow", &VirtualCamera::follow)
      .Field("lookAt", &VirtualCamera::lookAt)
      .Field("followOffset", &VirtualCamera::followOffset)
      .Field("followDamping", &VirtualCamera::followDamping)
      .Field("lookAtDamping", &VirtualCamera::lookAtDamping);
}

void VirtualCamera::OnEnable() {
  _state = CameraState{GetTransform().Position(), GetTransform().Rotation()};
  // Makes the next update go straight to its targets, so a camera enabled again does not glide in
  // from an old place.
  _settled = false;
  App().Service<Rig>().Add(*this);
}

void VirtualCamera::OnDisable() { App().Service<Rig>().Remove(*this); }

void VirtualCamera::Extend(PipelineStage stage, CameraState& state, float seconds) {
  const auto& components = GetSceneObject().Components();
  // NOLINTNEXTLINE(modernize-loop-convert): by index, as an extension may add components and move the list
  for (std::size_t i = 0; i < components.size(); ++i) {
    auto* extension = dynamic_cast<CameraExtension*>(components[i].get());
    if (extension != nullptr && extension->IsActiveAndEnabled()) extension->PostStage(*this, stage, state, seconds);
  }
}

void VirtualCamera::UpdateState(float seconds) {
  Engine::Transform& own = GetTransform();
  const float step = _settled ? seconds : 0;
  CameraState state{own.Position(), own.Rotation()};

  if (Engine::SceneObject* target = follow.Get()) {
    const Engine::Vector3 wanted = target->GetTransform().Position() + followOffset;
    for (int axis = 0; axis < 3; ++axis) {
      // The first update has a step of 0, for which DampingShare gives 0 on a damped axis, so the
      // share of 1 must be chosen here.
      const float share = _settled ? DampingShare(followDamping[axis], step) : 1;
      state.position[axis] += (wanted[axis] - state.position[axis]) * share;
    }
  }
  Extend(PipelineStage::Body, state, step);

  if (Engine::SceneObject* target = lookAt.Get()) {
    const Engine::Vector3 direction = target->GetTransform().Position() - state.position;
    // A target at the camera's own position gives no direction to look in, so the rotation stays
    // as it is.
    if (Engine::Math::Magnitude(direction) > Engine::Math::NormalizeEpsilon) {
      const Engine::Quaternion wanted = Engine::Math::LookRotation(direction);
      const float share = _settled ? DampingShare(lookAtDamping, step) : 1;
      state.rotation = Engine::Math::Slerp(state.rotation, wanted, share);
    }
  }
  Extend(PipelineStage::Aim, state, step);
  // Stored before the last two stages: whatever their extensions change in the state reaches
  // _state but not the transform, so the next update starts without it.
  own.SetPosition(state.position);
  own.SetRotation(state.rotation);

  Extend(PipelineStage::Noise, state, step);
  Extend(PipelineStage::Finalize, state, step);
  _state = state;
  _settled = true;
}

}  // namespace CameraRig
