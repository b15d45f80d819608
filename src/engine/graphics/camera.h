#pragma once
/// Camera: a perspective view of the open scenes, drawn into the game's screen in the order of the cameras' depth,
/// with the conversions between world, viewport and screen points that gameplay and the UI use.
///
/// The camera looks along its object's +Z with +Y up. A screen point is in pixels of the game's screen (origin bottom
/// left) with the distance in front of the camera as z; a viewport point is the same in 0 to 1 across the screen.
/// Points behind the camera come out mirrored, as the projection gives them.
#include <array>
#include <cstdint>
#include <string_view>
#include <utility>

#include "engine/core/math.h"
#include "engine/graphics/color_field.h"
#include "engine/graphics/ray.h"
#include "engine/scene/component.h"

namespace Engine {

enum class CameraClear {
  Color,   ///< The background colour and the depth.
  Depth,   ///< Only the depth: drawn over what cameras of lower depth drew.
  Nothing  ///< Neither.
};
template <>
struct EnumNames<CameraClear> {
  static constexpr std::array<std::pair<CameraClear, std::string_view>, 3> values{
      {{CameraClear::Color, "Color"}, {CameraClear::Depth, "Depth"}, {CameraClear::Nothing, "Nothing"}}};
};

class Camera : public Component {
 public:
  static void Describe(Type<Camera>& type);

  /// The first enabled camera, in the order they were enabled, whose object is tagged "MainCamera"; nullptr when
  /// there is none.
  static Camera* Main(Application& app);

  float fieldOfView = 60;  ///< Degrees, from the bottom of the screen to the top.
  float nearClip = 0.3f;   ///< World units in front of the camera.
  float farClip = 1000;
  CameraClear clear = CameraClear::Color;
  Color backgroundColor{0.53f, 0.81f, 0.92f, 1};
  /// Cameras draw from the lowest depth up; equal depths in the order they were enabled.
  float depth = 0;
  /// Bit n set: objects on layer n are drawn. -1: every layer.
  std::int32_t cullingMask = -1;

  bool SeesLayer(int layer) const { return (static_cast<std::uint32_t>(cullingMask) >> layer & 1u) != 0; }

  /// Pixels of the game's screen (1080x1920 unless a test set another).
  Vector2 ScreenSize() const;
  float Aspect() const;
  Matrix4 WorldToCamera() const;
  Matrix4 Projection() const;
  Matrix4 WorldToClip() const { return Projection() * WorldToCamera(); }

  Vector3 WorldToScreenPoint(const Vector3& world) const;
  Vector3 WorldToViewportPoint(const Vector3& world) const;
  /// z is the distance in front of the camera.
  Vector3 ScreenToWorldPoint(const Vector3& screen) const;
  Vector3 ViewportToWorldPoint(const Vector3& viewport) const;
  /// From the near plane through the screen point (z is ignored).
  Ray ScreenPointToRay(const Vector3& screen) const;
  Ray ViewportPointToRay(const Vector3& viewport) const;

 private:
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace Engine
