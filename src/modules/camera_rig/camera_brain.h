#pragma once
/// CameraBrain: sits on the real camera's object and puts it where the live virtual camera says, blending over a
/// time when the live camera changes, with the running shakes on top. It works in the camera-rig stage.
#include <optional>

#include "engine/scene/component.h"
#include "modules/camera_rig/camera_blend.h"
#include "modules/camera_rig/camera_state.h"

namespace CameraRig {

class Rig;
class VirtualCamera;

class CameraBrain final : public Engine::Component {
 public:
  static void Describe(Engine::Type<CameraBrain>& type);

  /// How each change of live camera blends; the first live camera is taken at once.
  CameraBlendDefinition defaultBlend;

  /// The virtual camera the brain follows or blends towards; nullptr before the first stage or when none is
  /// enabled.
  VirtualCamera* LiveCamera() const { return _live.Get(); }
  bool IsBlending() const { return _blend.has_value(); }
  /// The blended state last applied, before shakes.
  const CameraState& Output() const { return _output; }

 private:
  friend class Rig;

  struct Blend {
    Engine::Ref<VirtualCamera> from;  ///< Empty when blending away from a blend, whose mix is held still.
    CameraState fromState;
    double elapsed = 0;  ///< Seconds; summed in double so that a blend of n frames ends on its nth.
    CameraBlendDefinition definition;
  };

  void OnEnable() override;
  void OnDisable() override;
  void Update(Rig& rig, float seconds);

  Engine::Ref<VirtualCamera> _live;
  std::optional<Blend> _blend;
  CameraState _output;
  bool _hasOutput = false;
};

}  // namespace CameraRig
