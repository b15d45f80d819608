#include "gameplay/shooting/shootable.h"

#include "engine/physics/collision.h"
#include "engine/scene/application.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "gameplay/damageable/damageable.h"
#include "modules/tween/tweens.h"

namespace Skarvel::Player {

void Shootable::Describe(Engine::Type<Shootable>& type) {
  type.Field("ease", &Shootable::ease).Field("damage", &Shootable::damage);
}

void Shootable::Init(const Engine::Vector3& direction, float speed, float distance) {
  _direction = direction;
  _speed = speed;
  // Not written as a negation: a range or speed that is not a number ends the bullet too.
  if (!(speed > 0) || !(distance > 0)) {
    End();
    return;
  }
  const Engine::Vector3 end = GetTransform().Position() + direction * distance;
  Engine::Ref<Shootable> self(this);
  Tweening::Move(*this, end, distance / speed).SetEase(ease).OnComplete([self] {
    if (Shootable* bullet = self.Get()) bullet->End();
  });
}

void Shootable::OnFrame() {
  if (_ended) return;
  GetTransform().Translate(_direction * _speed * DeltaTime(), true);
}

void Shootable::OnCollisionEnter(const Engine::Collision& collision) {
  // One hit a bullet, also when it touches several things in one step.
  if (_ended) return;
  End();
  if (auto* damageable = collision.GetSceneObject().GetComponentInParent<Damageable::Damageable>()) {
    damageable->TakeDamage(damage);
  }
}

void Shootable::End() {
  if (_ended) return;
  _ended = true;
  Tweening::Kill(*this);
  App().Destroy(GetSceneObject());
}

}  // namespace Skarvel::Player
