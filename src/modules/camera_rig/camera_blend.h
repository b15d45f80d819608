#pragma once
/// CameraBlend: how the real camera passes from one live virtual camera to the next.
#include <array>
#include <string_view>
#include <utility>

#include "engine/scene/type.h"

namespace CameraRig {

enum class BlendStyle {
  Cut,        ///< At once.
  Linear,     ///< At an even pace.
  EaseInOut,  ///< Slow at both ends.
  EaseIn,     ///< Slow at the start.
  EaseOut,    ///< Slow at the end.
};

/// How far a blend of style has come when t of its time has passed, both 0 to 1.
float BlendWeight(BlendStyle style, float t);

struct CameraBlendDefinition {
  BlendStyle style = BlendStyle::EaseInOut;
  float duration = 2;  ///< Seconds; 0 is a cut.

  static void Describe(Engine::Type<CameraBlendDefinition>& type);
};

}  // namespace CameraRig

namespace Engine {
template <>
struct EnumNames<CameraRig::BlendStyle> {
  using E = CameraRig::BlendStyle;
  static constexpr std::array<std::pair<E, std::string_view>, 5> values{{{E::Cut, "Cut"},
                                                                         {E::Linear, "Linear"},
                                                                         {E::EaseInOut, "EaseInOut"},
                                                                         {E::EaseIn, "EaseIn"},
                                                                         {E::EaseOut, "EaseOut"}}};
};
}  // namespace Engine
