#pragma once
/// The makers of tweens: each starts one tween and returns its handle, to shape further with SetEase, SetLoops,
/// OnComplete and the rest. Durations are seconds; angles are Euler degrees; the ease is DefaultEase unless said.
#include <functional>
#include <vector>

#include "engine/core/math.h"
#include "modules/tween/tween.h"

namespace Engine {
class Application;
class Component;
class Object;
class SceneObject;
class Transform;
}  // namespace Engine

namespace Tweening {

class TweenSystem;

/// What a transform tween moves: a scene object, or a component's object. The tween ends with the one given,
/// and Kill finds it by that one.
class TransformTarget {
 public:
  TransformTarget(Engine::SceneObject& object);
  TransformTarget(Engine::Component& component);

  Engine::Object& Object() const { return *_object; }
  Engine::Transform& Transform() const { return *_transform; }
  TweenSystem& System() const;

 private:
  Engine::Object* _object;
  Engine::Transform* _transform;
  Engine::Application* _app;
};

Tween Move(const TransformTarget& target, const Engine::Vector3& end, float duration);
Tween MoveLocal(const TransformTarget& target, const Engine::Vector3& end, float duration);
/// One axis only, so that tweens of the other axes may run beside it.
Tween MoveY(const TransformTarget& target, float end, float duration);
Tween MoveLocalX(const TransformTarget& target, float end, float duration);
Tween MoveLocalY(const TransformTarget& target, float end, float duration);
Tween MoveLocalZ(const TransformTarget& target, float end, float duration);

/// With SetRelative the angles are added to the start's angles.
Tween Rotate(const TransformTarget& target, const Engine::Vector3& degrees, float duration,
             RotateMode mode = RotateMode::Shortest);
Tween RotateLocal(const TransformTarget& target, const Engine::Vector3& degrees, float duration,
                  RotateMode mode = RotateMode::Shortest);
/// The short way round; with SetRelative, end is a turn after the start.
Tween Rotate(const TransformTarget& target, const Engine::Quaternion& end, float duration);
Tween RotateLocal(const TransformTarget& target, const Engine::Quaternion& end, float duration);

/// The local scale.
Tween Scale(const TransformTarget& target, const Engine::Vector3& end, float duration);
Tween Scale(const TransformTarget& target, float end, float duration);

/// Punches swing out by punch and back, vibrato times, settling exactly where they began; elasticity (0 to 1) is
/// how far each swing goes past the start. Their ease is Linear unless set. Local position, scale and rotation.
Tween PunchPosition(const TransformTarget& target, const Engine::Vector3& punch, float duration, int vibrato = 10,
                    float elasticity = 1);
Tween PunchScale(const TransformTarget& target, const Engine::Vector3& punch, float duration, int vibrato = 10,
                 float elasticity = 1);
Tween PunchRotation(const TransformTarget& target, const Engine::Vector3& degrees, float duration, int vibrato = 10,
                    float elasticity = 1);

/// Moves to end in jumps arcs, each rising power above the straight way (along Y, world or local).
Tween Jump(const TransformTarget& target, const Engine::Vector3& end, float power, int jumps, float duration);
Tween JumpLocal(const TransformTarget& target, const Engine::Vector3& end, float power, int jumps, float duration);

/// Along a smooth curve from where the target is when the tween starts through every point (world positions), at
/// an even speed; subdivisions straight pieces between each two points.
Tween MovePath(const TransformTarget& target, std::vector<Engine::Vector3> points, float duration,
               int subdivisions = 10);

/// Any float, read once by getter when the tween starts and written by setter every frame: fades, fills. The
/// tween ends with owner, which Kill finds it by.
Tween To(const Engine::Object& owner, std::function<float()> getter, std::function<void(float)> setter, float end,
         float duration);

/// The running application's tween system.
TweenSystem& Tweens();
/// See TweenSystem::Kill and KillAll.
int Kill(const Engine::Object& target, bool complete = false);
int KillAll(bool complete = false);

}  // namespace Tweening
