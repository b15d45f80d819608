/*
 * Overwrites one coordinate of the camera state as the camera's pipeline runs. The three
 * extensions share one helper and differ only in axis index and value, so several can sit on one
 * camera without disturbing each other.
 */
#include "shell/camera/lock_camera.h"

namespace Ostwick {

namespace {
void Lock(const CameraRig::CameraExtension& lock, CameraRig::PipelineStage stage, CameraRig::CameraState& state,
          int axis, float value) {
  // Other stages pass through untouched, and a disabled lock leaves the computed position alone.
  if (stage == CameraRig::PipelineStage::Body && lock.Enabled()) state.position[axis] = value;
}
}  // namespace

void LockCameraX::PostStage(CameraRig::VirtualCamera& /*camera*/, CameraRig::PipelineStage stage,
                            CameraRig::CameraState& state, float /*seconds*/) {
  Lock(*this, stage, state, 0, m_XPosition);
}

void LockCameraY::PostStage(CameraRig::VirtualCamera& /*camera*/, CameraRig::PipelineStage stage,
                            CameraRig::CameraState& state, float /*seconds*/) {
  Lock(*this, stage, state, 1, m_YPosition);
}

void LockCameraZ::PostStage(CameraRig::VirtualCamera& /*camera*/, CameraRig::PipelineStage stage,
                            CameraRig::CameraState& state, float /*seconds*/) {
  Lock(*this, stage, state, 2, m_ZPosition);
}

}  // namespace Ostwick
