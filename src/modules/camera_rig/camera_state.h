#pragma once
/// CameraState: where a virtual camera would put the real camera, as the stages of its pipeline work it out.
#include "engine/core/math.h"

namespace CameraRig {

/// The stages of a virtual camera's pipeline, in the order they run; extensions hear the end of each.
enum class PipelineStage {
  Body,      ///< The position: follow, with its damping.
  Aim,       ///< The rotation: look at, with its damping.
  Noise,     ///< Shakes and wobbles, as corrections.
  Finalize,  ///< Last adjustments, as corrections.
};

struct CameraState {
  /// Kept by the virtual camera's own transform after the aim stage.
  Engine::Vector3 position{0};
  Engine::Quaternion rotation = Engine::Math::Identity();
  /// Applied on top by the real camera and never kept, so that a shake does not build up.
  Engine::Vector3 positionCorrection{0};
  Engine::Quaternion rotationCorrection = Engine::Math::Identity();

  Engine::Vector3 FinalPosition() const { return position + positionCorrection; }
  Engine::Quaternion FinalRotation() const { return rotation * rotationCorrection; }

  /// From a to b by t in [0, 1]; rotations the short way round.
  static CameraState Lerp(const CameraState& a, const CameraState& b, float t) {
    CameraState state;
    state.position = Engine::Math::Lerp(a.position, b.position, t);
    state.rotation = Engine::Math::Slerp(a.rotation, b.rotation, t);
    state.positionCorrection = Engine::Math::Lerp(a.positionCorrection, b.positionCorrection, t);
    state.rotationCorrection = Engine::Math::Slerp(a.rotationCorrection, b.rotationCorrection, t);
    return state;
  }
};

}  // namespace CameraRig
