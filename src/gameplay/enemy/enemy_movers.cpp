/*
 * Answers two questions for EnemyMover: which point to approach and how to turn. HorizontalMover
 * levels both to the drone's own y, while PlanarMover keeps the target's height for the approach
 * and levels only the turn, so neither pitches up or down to face its target.
 */
#include "gameplay/enemy/enemy_movers.h"

#include "shell/math/transform_utils.h"

namespace Skarvel::Enemy {

using Ostwick::TransformUtils::WithY;

void HorizontalMover::Describe(Engine::Type<HorizontalMover>&) {}

void HorizontalMover::PerformRotation(const Engine::Transform& target) {
  GetTransform().LookAt(GetTargetPosition(target));
}

Engine::Vector3 HorizontalMover::GetTargetPosition(const Engine::Transform& target) {
  return WithY(target.Position(), GetTransform().Position().y);
}

void PlanarMover::Describe(Engine::Type<PlanarMover>& type) {
  type.Field("allowRotation", &PlanarMover::allowRotation);
}

void PlanarMover::PerformRotation(const Engine::Transform& target) {
  if (allowRotation) GetTransform().LookAt(WithY(target.Position(), GetTransform().Position().y));
}

Engine::Vector3 PlanarMover::GetTargetPosition(const Engine::Transform& target) { return target.Position(); }

}  // namespace Skarvel::Enemy
