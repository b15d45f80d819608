/*
 * Measures the offset to the bone once at start, then reapplies it in each frame.
 */
#include "gameplay/brisquet/follow_bone.h"

namespace Brisquet::Global {

void FollowBone::Describe(Engine::Type<FollowBone>& type) { type.Field("target", &FollowBone::target); }

void FollowBone::OnStart() { _posOffset = target->GetTransform().Position() - GetTransform().Position(); }

void FollowBone::OnFrame() {
  const Engine::Transform& bone = target->GetTransform();
  Engine::Transform& own = GetTransform();
  own.SetRotation(bone.Rotation());
  // The offset is not turned with the bone: from 5 and 3 it is 2, so a bone at 9 puts this at 7.
  own.SetPosition(bone.Position() - _posOffset);
}

}  // namespace Brisquet::Global
