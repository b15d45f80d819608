#include "modules/tween/tweens.h"

#include "engine/scene/application.h"
#include "engine/scene/component.h"
#include "engine/scene/scene_object.h"
#include "modules/tween/tween_system.h"

namespace Tweening {

using Detail::Kind;
using Detail::TweenSpec;
using Engine::Quaternion;
using Engine::Vector3;

TransformTarget::TransformTarget(Engine::SceneObject& object)
    : _object(&object), _transform(&object.GetTransform()), _app(&object.GetScene().App()) {}

TransformTarget::TransformTarget(Engine::Component& component)
    : _object(&component), _transform(&component.GetTransform()), _app(&component.App()) {}

TweenSystem& TransformTarget::System() const { return _app->Service<TweenSystem>(); }

namespace {

TweenSpec Spec(const TransformTarget& target, Kind kind, float duration) {
  TweenSpec spec;
  spec.kind = kind;
  spec.target = Engine::Ref<Engine::Object>(&target.Object());
  spec.transform = &target.Transform();
  spec.duration = duration;
  return spec;
}

Tween Vector(const TransformTarget& target, Kind kind, bool local, const Vector3& end, float duration) {
  TweenSpec spec = Spec(target, kind, duration);
  spec.local = local;
  spec.end = end;
  return target.System().Add(std::move(spec));
}

Tween Axis(const TransformTarget& target, bool local, int axis, float end, float duration) {
  TweenSpec spec = Spec(target, Kind::Position, duration);
  spec.local = local;
  spec.axis = static_cast<std::int8_t>(axis);
  spec.end[axis] = end;
  return target.System().Add(std::move(spec));
}

Tween Euler(const TransformTarget& target, bool local, const Vector3& degrees, float duration, RotateMode mode) {
  TweenSpec spec = Spec(target, Kind::Rotation, duration);
  spec.local = local;
  spec.end = degrees;
  spec.rotateMode = mode;
  return target.System().Add(std::move(spec));
}

Tween Turn(const TransformTarget& target, bool local, const Quaternion& end, float duration) {
  TweenSpec spec = Spec(target, Kind::Rotation, duration);
  spec.local = local;
  spec.endRotation = end;
  spec.quaternionEnd = true;
  return target.System().Add(std::move(spec));
}

Tween Punch(const TransformTarget& target, Kind kind, const Vector3& punch, float duration, int vibrato,
            float elasticity) {
  TweenSpec spec = Spec(target, kind, duration);
  spec.local = true;
  spec.end = punch;
  spec.count = vibrato;
  spec.power = elasticity;
  spec.ease = Ease::Linear;
  return target.System().Add(std::move(spec));
}

Tween Leap(const TransformTarget& target, bool local, const Vector3& end, float power, int jumps, float duration) {
  TweenSpec spec = Spec(target, Kind::Jump, duration);
  spec.local = local;
  spec.end = end;
  spec.power = power;
  spec.count = jumps;
  return target.System().Add(std::move(spec));
}

}  // namespace

Tween Move(const TransformTarget& target, const Vector3& end, float duration) {
  return Vector(target, Kind::Position, false, end, duration);
}
Tween MoveLocal(const TransformTarget& target, const Vector3& end, float duration) {
  return Vector(target, Kind::Position, true, end, duration);
}
Tween MoveX(const TransformTarget& target, float end, float duration) { return Axis(target, false, 0, end, duration); }
Tween MoveY(const TransformTarget& target, float end, float duration) { return Axis(target, false, 1, end, duration); }
Tween MoveZ(const TransformTarget& target, float end, float duration) { return Axis(target, false, 2, end, duration); }
Tween MoveLocalX(const TransformTarget& target, float end, float duration) {
  return Axis(target, true, 0, end, duration);
}
Tween MoveLocalY(const TransformTarget& target, float end, float duration) {
  return Axis(target, true, 1, end, duration);
}
Tween MoveLocalZ(const TransformTarget& target, float end, float duration) {
  return Axis(target, true, 2, end, duration);
}

Tween Rotate(const TransformTarget& target, const Vector3& degrees, float duration, RotateMode mode) {
  return Euler(target, false, degrees, duration, mode);
}
Tween RotateLocal(const TransformTarget& target, const Vector3& degrees, float duration, RotateMode mode) {
  return Euler(target, true, degrees, duration, mode);
}
Tween Rotate(const TransformTarget& target, const Quaternion& end, float duration) {
  return Turn(target, false, end, duration);
}
Tween RotateLocal(const TransformTarget& target, const Quaternion& end, float duration) {
  return Turn(target, true, end, duration);
}

Tween Scale(const TransformTarget& target, const Vector3& end, float duration) {
  return Vector(target, Kind::Scale, true, end, duration);
}
Tween Scale(const TransformTarget& target, float end, float duration) {
  return Vector(target, Kind::Scale, true, Vector3(end), duration);
}

Tween PunchPosition(const TransformTarget& target, const Vector3& punch, float duration, int vibrato,
                    float elasticity) {
  return Punch(target, Kind::PunchPosition, punch, duration, vibrato, elasticity);
}
Tween PunchScale(const TransformTarget& target, const Vector3& punch, float duration, int vibrato, float elasticity) {
  return Punch(target, Kind::PunchScale, punch, duration, vibrato, elasticity);
}
Tween PunchRotation(const TransformTarget& target, const Vector3& degrees, float duration, int vibrato,
                    float elasticity) {
  return Punch(target, Kind::PunchRotation, degrees, duration, vibrato, elasticity);
}

Tween Jump(const TransformTarget& target, const Vector3& end, float power, int jumps, float duration) {
  return Leap(target, false, end, power, jumps, duration);
}
Tween JumpLocal(const TransformTarget& target, const Vector3& end, float power, int jumps, float duration) {
  return Leap(target, true, end, power, jumps, duration);
}

Tween MovePath(const TransformTarget& target, std::vector<Vector3> points, float duration, int subdivisions) {
  TweenSpec spec = Spec(target, Kind::Path, duration);
  spec.points = std::move(points);
  spec.count = subdivisions;
  return target.System().Add(std::move(spec));
}

Tween To(const Engine::Object& owner, std::function<float()> getter, std::function<void(float)> setter, float end,
         float duration) {
  TweenSpec spec;
  spec.kind = Kind::Value;
  spec.target = Engine::Ref<Engine::Object>(const_cast<Engine::Object*>(&owner));
  spec.getter = std::move(getter);
  spec.setter = std::move(setter);
  spec.end = Vector3(end, 0, 0);
  spec.duration = duration;
  return Tweens().Add(std::move(spec));
}

TweenSystem& Tweens() { return Engine::Application::Current().Service<TweenSystem>(); }

int Kill(const Engine::Object& target, bool complete) { return Tweens().Kill(target, complete); }
int KillAll(bool complete) { return Tweens().KillAll(complete); }

}  // namespace Tweening
