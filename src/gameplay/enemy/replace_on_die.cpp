/*
 * Runs the whole swap inside the death event: sound, replacement, then destruction. Destroying
 * comes last because the steps before it read this object's transform, and toDestroy is this very
 * object unless content names another.
 */
#include "gameplay/enemy/replace_on_die.h"

#include "engine/scene/application.h"
#include "engine/scene/scene_object.h"

namespace Skarvel::Enemy {

void ReplaceOnDie::Describe(Engine::Type<ReplaceOnDie>& type) {
  type.Field("sound", &ReplaceOnDie::sound)
      .Field("damageable", &ReplaceOnDie::damageable)
      .Field("replaceWith", &ReplaceOnDie::replaceWith)
      .Field("resetScale", &ReplaceOnDie::resetScale)
      .Field("toDestroy", &ReplaceOnDie::toDestroy)
      .Inject(&ReplaceOnDie::_soundManager);
}

void ReplaceOnDie::OnLoaded() {
  if (!toDestroy) toDestroy = GetSceneObject();
}

void ReplaceOnDie::OnEnable() { WhileEnabled(damageable->OnDie, &ReplaceOnDie::OnDeath); }

void ReplaceOnDie::OnDeath() {
  Engine::Transform& self = GetTransform();
  if (sound) _soundManager->SpawnRandomPitch(sound, self.Position());
  Engine::SceneObject& replacement = App().Instantiate(replaceWith->Root(), self.Position(), self.Rotation());
  // A parent's scale is not counted: a local scale of 1 under a parent scaled by 2 still passes on
  // 1.
  if (resetScale) replacement.GetTransform().SetLocalScale(self.LocalScale());
  App().Destroy(*toDestroy);
}

}  // namespace Skarvel::Enemy
