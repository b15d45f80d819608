/// The engine's scalar, vector and rotation helpers; rotations are worked out in double and stored as float.
#include "engine/core/math.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/matrix_transform.hpp>

namespace Engine {

Color Color::Lerp(const Color& from, const Color& to, float t) {
  t = Math::Clamp01(t);
  return {from.r + (to.r - from.r) * t, from.g + (to.g - from.g) * t, from.b + (to.b - from.b) * t,
          from.a + (to.a - from.a) * t};
}

namespace Math {

namespace {

// Double counterparts of the header's Deg2Rad and Rad2Deg; the float ones would bring float
// rounding into work done in double.
constexpr double DegreesToRadians = 3.14159265358979323846 / 180;
constexpr double RadiansToDegrees = 180 / 3.14159265358979323846;

using Rotation = glm::dquat;
using Direction = glm::dvec3;

Rotation Widen(const Quaternion& q) { return Rotation(q.w, q.x, q.y, q.z); }

Quaternion Narrow(const Rotation& q) {
  return Quaternion(static_cast<float>(q.w), static_cast<float>(q.x), static_cast<float>(q.y), static_cast<float>(q.z));
}

/// The unit quaternion along q, or identity for a zero (or non-finite) one.
Rotation Unit(const Rotation& q) {
  const double length = std::sqrt(q.w * q.w + q.x * q.x + q.y * q.y + q.z * q.z);
  // Written as a negated test because NaN fails every comparison and so lands here too.
  if (!(length > 1e-12) || !std::isfinite(length)) return Rotation(1, 0, 0, 0);
  return Rotation(q.w / length, q.x / length, q.y / length, q.z / length);
}

/// Zero when the direction is no longer than the engine's normalising limit.
Direction UnitDirection(const Vector3& v) {
  const Direction d(v);
  const double length = glm::length(d);
  if (!(length > NormalizeEpsilon) || !std::isfinite(length)) return Direction(0);
  return d / length;
}

/// The rotation whose columns are the unit axes right, up and forward.
Rotation FromBasis(const Direction& right, const Direction& up, const Direction& forward) {
  // mRC is row R, column C.
  const double m00 = right.x, m01 = up.x, m02 = forward.x;
  const double m10 = right.y, m11 = up.y, m12 = forward.y;
  const double m20 = right.z, m21 = up.z, m22 = forward.z;
  const double trace = m00 + m11 + m22;
  Rotation q;
  // Each branch takes the square root for a component that is safely away from zero, because the
  // other three are divided by it. Identity has trace 3, so s is 4 and w is 1; a half turn about Y
  // has trace -1, where w is 0, and takes the m11 branch with s = 4 and y = 1.
  if (trace > 0) {
    const double s = std::sqrt(trace + 1) * 2;
    q = Rotation(s / 4, (m21 - m12) / s, (m02 - m20) / s, (m10 - m01) / s);
  } else if (m00 > m11 && m00 > m22) {
    const double s = std::sqrt(1 + m00 - m11 - m22) * 2;
    q = Rotation((m21 - m12) / s, s / 4, (m01 + m10) / s, (m02 + m20) / s);
  } else if (m11 > m22) {
    const double s = std::sqrt(1 + m11 - m00 - m22) * 2;
    q = Rotation((m02 - m20) / s, (m01 + m10) / s, s / 4, (m12 + m21) / s);
  } else {
    const double s = std::sqrt(1 + m22 - m00 - m11) * 2;
    q = Rotation((m10 - m01) / s, (m02 + m20) / s, (m12 + m21) / s, s / 4);
  }
  return Unit(q);
}

Rotation FromTo(const Direction& from, const Direction& to) {
  const double d = glm::dot(from, to);
  // Close to opposite, both 1 + d and the cross product shrink to almost nothing, and normalising
  // them below would turn rounding noise into an axis.
  if (d < -1 + 1e-9) {
    // Opposite directions: any perpendicular axis does; prefer one that keeps the turn about Y for horizontal ones.
    Direction axis = glm::cross(from, Direction(1, 0, 0));
    if (glm::length(axis) < 1e-6) axis = glm::cross(from, Direction(0, 1, 0));
    axis = glm::normalize(axis);
    return Rotation(0, axis.x, axis.y, axis.z);
  }
  const Direction c = glm::cross(from, to);
  // For unit inputs, 1 + cos and axis * sin are the half-angle quaternion scaled by a common
  // factor, which Unit removes without any trigonometry. At 90 degrees, w = 1 and the axis part
  // has length 1, so both become 0.7071, the cosine and sine of 45 degrees.
  return Unit(Rotation(1 + d, c.x, c.y, c.z));
}

Rotation SlerpUnclamped(Rotation from, Rotation to, double t) {
  from = Unit(from);
  to = Unit(to);
  double d = from.w * to.w + from.x * to.x + from.y * to.y + from.z * to.z;
  // q and -q are the same rotation, so a negative dot product means the path would go the long way
  // round; flipping one end picks the short way.
  if (d < 0) {
    to = Rotation(-to.w, -to.x, -to.y, -to.z);
    d = -d;
  }
  double a = 1 - t;
  double b = t;
  // For nearly equal rotations sine is close to zero and the divisions break down, so the plain
  // linear weights stay and Unit restores the length.
  if (d < 1 - 1e-9) {
    const double theta = std::acos(std::min(d, 1.0));
    const double sine = std::sin(theta);
    a = std::sin((1 - t) * theta) / sine;
    b = std::sin(t * theta) / sine;
  }
  return Unit(Rotation(a * from.w + b * to.w, a * from.x + b * to.x, a * from.y + b * to.y, a * from.z + b * to.z));
}

/// An angle in degrees wrapped into [0, 360); tiny negatives that would round to 360 become 0.
float Wrap360(double degrees) {
  double wrapped = std::fmod(degrees, 360.0);
  if (wrapped < 0) wrapped += 360;
  const float result = static_cast<float>(wrapped);
  // fmod keeps the sign, so -90 became 270 above. A value such as -1e-9 becomes just under 360 in
  // double but rounds to 360 as a float, hence the first test; the second turns -0 into 0.
  return result >= 360.0f || result == 0.0f ? 0.0f : result;
}

}  // namespace

// NaN fails both comparisons and comes back unchanged, so it also passes through Clamp01 and the
// functions built on it.
float Clamp(float value, float min, float max) { return value < min ? min : (value > max ? max : value); }

int Clamp(int value, int min, int max) { return value < min ? min : (value > max ? max : value); }

float Clamp01(float value) { return Clamp(value, 0.0f, 1.0f); }

float Lerp(float from, float to, float t) { return from + (to - from) * Clamp01(t); }

float LerpUnclamped(float from, float to, float t) { return from + (to - from) * t; }

float MoveTowards(float current, float target, float maxDelta) {
  // Returning target itself ends the approach exactly: from 0 to 10 in steps of 3 the values are
  // 3, 6, 9, 10.
  if (std::fabs(target - current) <= maxDelta) return target;
  return current + Sign(target - current) * maxDelta;
}

// floor, unlike truncation, wraps negatives upwards: -30 with length 360 gives -30 + 360 = 330.
// length must be above zero, since it divides t.
float Repeat(float t, float length) { return Clamp(t - std::floor(t / length) * length, 0.0f, length); }

float PingPong(float t, float length) {
  // One cycle is there and back, twice length, folded about its middle: with length 3, t = 4 gives
  // 3 - |4 - 3| = 2 and t = 7 wraps to 1 and gives 1.
  t = Repeat(t, length * 2);
  return length - std::fabs(t - length);
}

float DeltaAngle(float current, float target) {
  float delta = Repeat(target - current, 360);
  // From 350 to 10, -340 wraps to 20; from 10 to 350, 340 becomes -20. Exactly half a turn stays
  // +180.
  if (delta > 180) delta -= 360;
  return delta;
}

float Sign(float value) { return value >= 0 ? 1.0f : -1.0f; }

float Angle(const Vector3& from, const Vector3& to) {
  const Direction a(from);
  const Direction b(to);
  const double lengths = std::sqrt(glm::dot(a, a) * glm::dot(b, b));
  if (!(lengths > 1e-15)) return 0;
  // Rounding can push the cosine of parallel vectors slightly past 1, where acos gives NaN, hence
  // the clamp.
  return static_cast<float>(std::acos(std::clamp(glm::dot(a, b) / lengths, -1.0, 1.0)) * RadiansToDegrees);
}

float Angle(const Vector2& from, const Vector2& to) { return Angle(Vector3(from, 0), Vector3(to, 0)); }

Vector3 ProjectOnPlane(const Vector3& v, const Vector3& planeNormal) {
  const float squared = glm::dot(planeNormal, planeNormal);
  if (!(squared > std::numeric_limits<float>::min())) return v;
  // Dividing by the squared length stands in for normalising the normal: v (1, 2, 3) with normal
  // (0, 2, 0) loses (0, 2, 0) * 4 / 4 and leaves (1, 0, 3).
  return v - planeNormal * (glm::dot(v, planeNormal) / squared);
}

Quaternion Euler(const Vector3& degrees) {
  const double hx = degrees.x * DegreesToRadians / 2;
  const double hy = degrees.y * DegreesToRadians / 2;
  const double hz = degrees.z * DegreesToRadians / 2;
  const Rotation qx(std::cos(hx), std::sin(hx), 0, 0);
  const Rotation qy(std::cos(hy), 0, std::sin(hy), 0);
  const Rotation qz(std::cos(hz), 0, 0, std::sin(hz));
  // The rightmost factor acts first. EulerAngles takes the matrix apart in this same order, so the
  // two must change together.
  return Narrow(qy * qx * qz);
}

Vector3 EulerAngles(const Quaternion& rotation) {
  // The matrix entries below hold only for a unit quaternion.
  const Rotation q = Unit(Widen(rotation));
  const double w = q.w, x = q.x, y = q.y, z = q.z;
  // Rows of the rotation matrix R = Ry * Rx * Rz.
  const double r00 = 1 - 2 * (y * y + z * z), r01 = 2 * (x * y - w * z), r02 = 2 * (x * z + w * y);
  const double r10 = 2 * (x * y + w * z), r11 = 1 - 2 * (x * x + z * z), r12 = 2 * (y * z - w * x);

  const double sinX = -r12;
  // Row 1 of R is (cos x * sin z, cos x * cos z, -sin x), so this is cos x, never negative, which
  // keeps angleX in [-90, 90]. atan2 also stays accurate near 90, where asin would not.
  const double cosX = std::hypot(r10, r11);
  const double angleX = std::atan2(sinX, cosX);
  // Near x = ±90 the split between y and z is lost in rounding; give it all to y.
  const double angleZ = cosX > 1e-6 ? std::atan2(r10, r11) : 0.0;
  // y from what is left once z and x are undone (R * Rz^T * Rx^T = Ry), so the three angles always rebuild R even
  // where z was read from small, noisy entries.
  const double sz = std::sin(angleZ), cz = std::cos(angleZ);
  const double sx = std::sin(angleX), cx = std::cos(angleX);
  const double a00 = r00 * cz - r01 * sz;
  const double a01 = r00 * sz + r01 * cz;
  const double m02 = a01 * sx + r02 * cx;
  const double angleY = std::atan2(m02, a00);
  return Vector3(Wrap360(angleX * RadiansToDegrees), Wrap360(angleY * RadiansToDegrees),
                 Wrap360(angleZ * RadiansToDegrees));
}

Quaternion AngleAxis(float degrees, const Vector3& axis) {
  const Direction unit = UnitDirection(axis);
  // The exact comparison works because UnitDirection returns precisely zero for an axis it
  // rejects.
  if (unit == Direction(0)) return Identity();
  const double half = degrees * DegreesToRadians / 2;
  const double s = std::sin(half);
  return Narrow(Rotation(std::cos(half), unit.x * s, unit.y * s, unit.z * s));
}

Quaternion LookRotation(const Vector3& forward, const Vector3& up) {
  const Direction f = UnitDirection(forward);
  if (f == Direction(0)) return Identity();
  // The order of the operands sets the handedness: up Y crossed with forward Z gives right +X. The
  // length is the sine of the angle between them, so a tiny one means up is parallel to forward,
  // or zero, and fixes no right axis.
  const Direction right = glm::cross(UnitDirection(up), f);
  const double rightLength = glm::length(right);
  if (!(rightLength > NormalizeEpsilon)) return Narrow(FromTo(Direction(0, 0, 1), f));
  const Direction r = right / rightLength;
  // up need not be perpendicular to forward, so the real up axis is rebuilt from f and r; being
  // perpendicular units, they need no further normalising.
  return Narrow(FromBasis(r, glm::cross(f, r), f));
}

Quaternion FromToRotation(const Vector3& from, const Vector3& to) {
  const Direction a = UnitDirection(from);
  const Direction b = UnitDirection(to);
  if (a == Direction(0) || b == Direction(0)) return Identity();
  return Narrow(FromTo(a, b));
}

Quaternion Slerp(const Quaternion& from, const Quaternion& to, float t) {
  return Narrow(SlerpUnclamped(Widen(from), Widen(to), Clamp01(t)));
}

Quaternion RotateTowards(const Quaternion& from, const Quaternion& to, float maxDegrees) {
  const float angle = Angle(from, to);
  // Also keeps the division below from dividing by zero.
  if (angle == 0) return to;
  // Slerp turns at a constant rate, so a share of the angle is the same share of t: 30 of 90
  // degrees gives 1/3. A negative maxDegrees gives a negative t, which turns away from to.
  const double t = std::min(1.0, static_cast<double>(maxDegrees) / angle);
  if (t >= 1) return to;
  return Narrow(SlerpUnclamped(Widen(from), Widen(to), t));
}

float Angle(const Quaternion& a, const Quaternion& b) {
  const Rotation p = Unit(Widen(a));
  const Rotation q = Unit(Widen(b));
  // The absolute value treats q and -q as one rotation and keeps the result within 180 degrees,
  // matching the short way SlerpUnclamped takes.
  const double d = std::fabs(p.w * q.w + p.x * q.x + p.y * q.y + p.z * q.z);
  if (d >= 1) return 0;
  return static_cast<float>(2 * std::acos(d) * RadiansToDegrees);
}

Quaternion Inverse(const Quaternion& rotation) { return glm::inverse(rotation); }

// GLM's product assumes a unit quaternion; any other length distorts the result.
Vector3 Rotate(const Quaternion& rotation, const Vector3& v) { return rotation * v; }

Matrix4 TRS(const Vector3& translation, const Quaternion& rotation, const Vector3& scale) {
  // The rightmost matrix acts first, so scale does not touch the translation: (1, 0, 0) scaled by
  // 2 and moved by (5, 0, 0) lands at x = 7, not 12.
  return glm::translate(Matrix4(1), translation) * glm::mat4_cast(rotation) * glm::scale(Matrix4(1), scale);
}

}  // namespace Math
}  // namespace Engine
