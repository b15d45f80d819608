/*
 * Places its object where the Rig's live virtual camera says, for as long as it is enabled and so
 * added to the Rig. Update compares the live camera with the one it last followed, starts or drops
 * a blend when they differ, and mixes the two states. The result is kept as the output, and
 * impulses are added on top for the transform alone.
 */
#include "modules/camera_rig/camera_brain.h"

#include "engine/scene/application.h"
#include "modules/camera_rig/camera_impulses.h"
#include "modules/camera_rig/rig.h"
#include "modules/camera_rig/virtual_camera.h"

namespace CameraRig {

void CameraBrain::Describe(Engine::Type<CameraBrain>& type) { type.Field("defaultBlend", &CameraBrain::defaultBlend); }

void CameraBrain::OnEnable() { App().Service<Rig>().Add(*this); }

void CameraBrain::OnDisable() { App().Service<Rig>().Remove(*this); }

void CameraBrain::Update(Rig& rig, float seconds) {
  VirtualCamera* live = rig.Live();
  if (live != _live.Get()) {
    const bool blends = defaultBlend.style != BlendStyle::Cut && defaultBlend.duration > 0;
    if (live != nullptr && _hasOutput && blends) {
      Blend blend;
      // The camera left keeps moving during the blend; a blend that is cut short is held where it was.
      if (!_blend) blend.from = _live;
      // For a blend that interrupts another, from stays empty and this state is the fixed start of
      // the whole new blend.
      blend.fromState = _output;
      blend.definition = defaultBlend;
      _blend = blend;
    } else {
      _blend.reset();
    }
    _live = Engine::Ref<VirtualCamera>(live);
  }
  if (live == nullptr) return;

  CameraState state = live->State();
  if (_blend) {
    _blend->elapsed += seconds;
    // With a duration of 2 and steps of 0.5 seconds, the fourth step reaches 2, drops the blend
    // and uses the live state unmixed.
    if (_blend->elapsed >= _blend->definition.duration) {
      _blend.reset();
    } else {
      VirtualCamera* from = _blend->from.Get();
      if (from != nullptr && from->IsActiveAndEnabled()) _blend->fromState = from->State();
      const auto t = static_cast<float>(_blend->elapsed / _blend->definition.duration);
      state = CameraState::Lerp(_blend->fromState, state, BlendWeight(_blend->definition.style, t));
    }
  }
  // Stored before the impulses are added, so that a later blend does not start from a shaken
  // state.
  _output = state;
  _hasOutput = true;

  if (auto* impulses = App().FindService<Impulses>()) {
    Engine::Vector3 offset;
    Engine::Vector3 degrees;
    impulses->Sample(offset, degrees);
    state.positionCorrection += offset;
    state.rotationCorrection = state.rotationCorrection * Engine::Math::Euler(degrees);
  }
  GetTransform().SetPosition(state.FinalPosition());
  GetTransform().SetRotation(state.FinalRotation());
}

}  // namespace CameraRig
