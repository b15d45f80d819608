/*
 * Keeps the offset in world axes, so a turning target turns the follower on the spot instead of
 * swinging it round.
 */
#include "gameplay/pellowin/follower.h"

namespace Pellowin::Global {

void Follower::Describe(Engine::Type<Follower>& type) {
  type.Field("toFollow", &Follower::toFollow).Field("rotOffset", &Follower::rotOffset);
}

void Follower::OnStart() { _offset = toFollow->GetTransform().Position() - GetTransform().Position(); }

void Follower::OnFrame() {
  Engine::Transform& own = GetTransform();
  // With the target at 10 and the follower at 4 the offset is 6; a target at 15 puts it at 9.
  own.SetPosition(toFollow->GetTransform().Position() - _offset);
  own.SetEulerAngles(toFollow->GetTransform().EulerAngles() + rotOffset);
}

}  // namespace Pellowin::Global
