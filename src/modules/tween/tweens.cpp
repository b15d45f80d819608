#include "modules/tween/tweens.h"

#include "engine/scene/application.h"
#include "engine/scene/component.h"
#include "engine/scene/scene_object.h"
#include "modules/tween/tween_system.h"

namespace Tweening {

using Detail::Kind;
using Detail::TweenRequest;
using Engine::Quaternion;
using Engine::Vector3;

TransformTarget::TransformTarget(Engine::SceneObject& object)
    : _object(&object), _transform(&object.GetTransform()), _app(&object.GetScene().App()) {}

TransformTarget::TransformTarget(Engine::Component& component)
    : _object(&component), _transform(&component.GetTransform()), _app(&component.App()) {}

TweenSystem& TransformTarget::System() const { return _app->Service<TweenSystem>(); }

namespace {

TweenRequest Request(const TransformTarget& target, Kind kind, float duration) {
  TweenRequest request;
  request.kind = kind;
  request.target = Engine::Ref<Engine::Object>(&target.Object());
  request.transform = &target.Transform();
  request.duration = duration;
  return request;
}

Tween Vector(const TransformTarget& target, Kind kind, bool local, const Vector3& end, float duration) {
  TweenRequest request = Request(target, kind, duration);
  request.local = local;
  request.end = end;
  return target.System().Add(std::move(request));
}

Tween Axis(const TransformTarget& target, bool local, int axis, float end, float duration) {
  TweenRequest request = Request(target, Kind::Position, duration);
  request.local = local;
  request.axis = static_cast<std::int8_t>(axis);
  request.end[axis] = end;
  return target.System().Add(std::move(request));
}

Tween Euler(const TransformTarget& target, bool local, const Vector3& degrees, float duration, RotateMode mode) {
  TweenRequest request = Request(target, Kind::Rotation, duration);
  request.local = local;
  request.end = degrees;
  request.rotateMode = mode;
  return target.System().Add(std::move(request));
}

Tween Turn(const TransformTarget& target, bool local, const Quaternion& end, float duration) {
  TweenRequest request = Request(target, Kind::Rotation, duration);
  request.local = local;
  request.endRotation = end;
  request.quaternionEnd = true;
  return target.System().Add(std::move(request));
}

Tween Punch(const TransformTarget& target, Kind kind, const Vector3& punch, float duration, int vibrato,
            float elasticity) {
  TweenRequest request = Request(target, kind, duration);
  request.local = true;
  request.end = punch;
  request.count = vibrato;
  request.power = elasticity;
  request.ease = Ease::Linear;
  return target.System().Add(std::move(request));
}

Tween Leap(const TransformTarget& target, bool local, const Vector3& end, float power, int jumps, float duration) {
  TweenRequest request = Request(target, Kind::Jump, duration);
  request.local = local;
  request.end = end;
  request.power = power;
  request.count = jumps;
  return target.System().Add(std::move(request));
}

}  // namespace

Tween Move(const TransformTarget& target, const Vector3& end, float duration) {
  return Vector(target, Kind::Position, false, end, duration);
}
Tween MoveLocal(const TransformTarget& target, const Vector3& end, float duration) {
  return Vector(target, Kind::Position, true, end, duration);
}
Tween MoveY(const TransformTarget& target, float end, float duration) { return Axis(target, false, 1, end, duration); }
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
  TweenRequest request = Request(target, Kind::Path, duration);
  request.points = std::move(points);
  request.count = subdivisions;
  return target.System().Add(std::move(request));
}

Tween To(const Engine::Object& owner, std::function<float()> getter, std::function<void(float)> setter, float end,
         float duration) {
  TweenRequest request;
  request.kind = Kind::Value;
  request.target = Engine::Ref<Engine::Object>(const_cast<Engine::Object*>(&owner));
  request.getter = std::move(getter);
  request.setter = std::move(setter);
  request.end = Vector3(end, 0, 0);
  request.duration = duration;
  return Tweens().Add(std::move(request));
}

TweenSystem& Tweens() { return Engine::Application::Current().Service<TweenSystem>(); }

int Kill(const Engine::Object& target, bool complete) { return Tweens().Kill(target, complete); }
int KillAll(bool complete) { return Tweens().KillAll(complete); }

}  // namespace Tweening
