#pragma once
/// LockCameraX, LockCameraY and LockCameraZ: extensions of a virtual camera that pin one axis of its position to a
/// fixed value after the body stage, so that a camera following the player keeps, say, a constant height.
#include "modules/camera_rig/camera_extension.h"

namespace Ostwick {

class LockCameraX final : public CameraRig::CameraExtension {
 public:
  static void Describe(Engine::Type<LockCameraX>& type) { type.Field("m_XPosition", &LockCameraX::m_XPosition); }

  /// World units.
  float m_XPosition = 0;

  void PostStage(CameraRig::VirtualCamera& camera, CameraRig::PipelineStage stage, CameraRig::CameraState& state,
                 float seconds) override;
};

class LockCameraY final : public CameraRig::CameraExtension {
 public:
  static void Describe(Engine::Type<LockCameraY>& type) { type.Field("m_YPosition", &LockCameraY::m_YPosition); }

  /// World units.
  float m_YPosition = 10;

  void PostStage(CameraRig::VirtualCamera& camera, CameraRig::PipelineStage stage, CameraRig::CameraState& state,
                 float seconds) override;
};

class LockCameraZ final : public CameraRig::CameraExtension {
 public:
  static void Describe(Engine::Type<LockCameraZ>& type) { type.Field("m_ZPosition", &LockCameraZ::m_ZPosition); }

  /// World units.
  float m_ZPosition = 10;

  void PostStage(CameraRig::VirtualCamera& camera, CameraRig::PipelineStage stage, CameraRig::CameraState& state,
                 float seconds) override;
};

}  // namespace Ostwick
