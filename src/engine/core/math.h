#pragma once
/// The engine's maths: GLM vectors, rotations and matrices in our left-handed space (X right, Y up, Z forward),
/// colours, and the scalar, vector and rotation helpers that gameplay uses.
#include <cmath>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <limits>

namespace Engine {

using Vector2 = glm::vec2;
using Vector3 = glm::vec3;
using Vector4 = glm::vec4;
/// Stored x, y, z, w; GLM's constructor takes (w, x, y, z).
using Quaternion = glm::quat;
/// Column-major, as GLM and OpenGL keep it.
using Matrix4 = glm::mat4;

/// A linear RGBA colour; channels are nominally 0 to 1 and are not clamped by anything here.
struct Color {
  float r = 0;
  float g = 0;
  float b = 0;
  float a = 1;

  static const Color White;
  static const Color Black;
  static const Color Clear;
  static const Color Red;
  static const Color Green;
  static const Color Blue;

  /// Channel by channel, with t clamped to [0, 1].
  static Color Lerp(const Color& from, const Color& to, float t);

  friend bool operator==(const Color&, const Color&) = default;
};

inline constexpr Color Color::White{1, 1, 1, 1};
inline constexpr Color Color::Black{0, 0, 0, 1};
inline constexpr Color Color::Clear{0, 0, 0, 0};
inline constexpr Color Color::Red{1, 0, 0, 1};
inline constexpr Color Color::Green{0, 1, 0, 1};
inline constexpr Color Color::Blue{0, 0, 1, 1};

namespace Math {

inline constexpr float Pi = 3.14159265358979323846f;
inline constexpr float Deg2Rad = Pi / 180;
inline constexpr float Rad2Deg = 180 / Pi;
inline constexpr float Infinity = std::numeric_limits<float>::infinity();
/// Normalising a vector no longer than this gives zero, so no direction is made up from noise.
inline constexpr float NormalizeEpsilon = 1e-5f;

// Scalars.

float Clamp(float value, float min, float max);
int Clamp(int value, int min, int max);
float Clamp01(float value);
/// t is clamped to [0, 1].
float Lerp(float from, float to, float t);
float LerpUnclamped(float from, float to, float t);
/// current moved towards target by at most maxDelta, never past it.
float MoveTowards(float current, float target, float maxDelta);
/// t wrapped into [0, length).
float Repeat(float t, float length);
/// t bounced back and forth between 0 and length.
float PingPong(float t, float length);
/// The shortest signed turn in degrees from current to target, in [-180, 180].
float DeltaAngle(float current, float target);
/// 1 for zero and above, -1 below.
float Sign(float value);

// Vectors.

template <glm::length_t N>
float Dot(const glm::vec<N, float>& a, const glm::vec<N, float>& b) {
  return glm::dot(a, b);
}
inline Vector3 Cross(const Vector3& a, const Vector3& b) { return glm::cross(a, b); }
template <glm::length_t N>
float Magnitude(const glm::vec<N, float>& v) {
  return glm::length(v);
}
template <glm::length_t N>
float Distance(const glm::vec<N, float>& a, const glm::vec<N, float>& b) {
  return glm::length(a - b);
}
/// The unit vector along v; zero when v is no longer than NormalizeEpsilon.
template <glm::length_t N>
glm::vec<N, float> Normalized(const glm::vec<N, float>& v) {
  const float length = glm::length(v);
  if (!(length > NormalizeEpsilon)) return glm::vec<N, float>(0);
  return v / length;
}
/// t is clamped to [0, 1].
template <glm::length_t N>
glm::vec<N, float> Lerp(const glm::vec<N, float>& from, const glm::vec<N, float>& to, float t) {
  return from + (to - from) * Clamp01(t);
}
/// The unsigned angle in degrees between two directions; 0 when either is zero.
float Angle(const Vector3& from, const Vector3& to);
float Angle(const Vector2& from, const Vector2& to);
/// v less its part along normal (which need not be of unit length); v itself when normal is zero.
Vector3 ProjectOnPlane(const Vector3& v, const Vector3& planeNormal);

// Rotations. Angles are degrees; a positive turn about Y turns +Z towards +X.

inline Quaternion Identity() { return Quaternion(1, 0, 0, 0); }
/// Turns by z about Z, then by x about X, then by y about Y.
Quaternion Euler(const Vector3& degrees);
/// Angles for which Euler gives this rotation, each in [0, 360), with x read in [-90, 90] before wrapping. Looking
/// straight up or down (x = ±90) leaves z at 0 and puts the whole turn about the vertical into y.
Vector3 EulerAngles(const Quaternion& rotation);
/// A turn about axis (any length); identity when the axis is zero.
Quaternion AngleAxis(float degrees, const Vector3& axis);
/// The rotation whose +Z is forward and whose +Y is as close to up as forward allows. Forward zero gives identity;
/// forward along up (or up zero) gives the shortest turn from +Z to forward. Never NaN.
Quaternion LookRotation(const Vector3& forward, const Vector3& up = Vector3(0, 1, 0));
/// The shortest turn taking direction from onto direction to; identity when either is zero.
Quaternion FromToRotation(const Vector3& from, const Vector3& to);
/// Spherical interpolation the short way round, t clamped to [0, 1].
Quaternion Slerp(const Quaternion& from, const Quaternion& to, float t);
/// from turned towards to by at most maxDegrees, never past it.
Quaternion RotateTowards(const Quaternion& from, const Quaternion& to, float maxDegrees);
/// The angle in degrees of the turn between two rotations, in [0, 180].
float Angle(const Quaternion& a, const Quaternion& b);
Quaternion Inverse(const Quaternion& rotation);
Vector3 Rotate(const Quaternion& rotation, const Vector3& v);

/// Scales, then rotates, then translates.
Matrix4 TRS(const Vector3& translation, const Quaternion& rotation, const Vector3& scale);

}  // namespace Math
}  // namespace Engine
