/*
 * Ties two handlers to the drone's health for as long as the component is enabled, and keeps one
 * list of renderers that OnCreate gathers for OnDeath to repaint. A renderer added below the drone
 * after OnCreate is not in that list and keeps its colour. The hit path replays one feedback and
 * ignores the value it is handed.
 */
#include "gameplay/enemy/enemy_feedback.h"

#include "engine/scene/application.h"
#include "engine/scene/scene_object.h"
#include "gameplay/signals/skarvel_signals.h"

namespace Skarvel::Enemy {

void EnemyFeedback::Describe(Engine::Type<EnemyFeedback>& type) {
  type.Field("damageable", &EnemyFeedback::damageable)
      .Field("hitFb", &EnemyFeedback::hitFb)
      .Field("deadColor", &EnemyFeedback::deadColor)
      .Field("onDeadEffect", &EnemyFeedback::onDeadEffect)
      .Field("scoreBonus", &EnemyFeedback::scoreBonus)
      .Inject(&EnemyFeedback::_signal);
}

void EnemyFeedback::OnCreate() {
  for (Engine::RenderComponent* renderer : GetSceneObject().GetComponentsInChildren<Engine::RenderComponent>()) {
    _renderers.emplace_back(renderer);
  }
}

void EnemyFeedback::OnEnable() {
  WhileEnabled(damageable->OnHealthModify, &EnemyFeedback::OnHit);
  WhileEnabled(damageable->OnDie, &EnemyFeedback::OnDeath);
}

void EnemyFeedback::OnHit(float) { hitFb->Play(); }

void EnemyFeedback::OnDeath() {
  _signal->Fire(Global::SkarvelSignals::EnemyKillSignal{GetSceneObject(), scoreBonus});
  for (const auto& renderer : _renderers) {
    if (!renderer) continue;
    // Its own copy of the material, so drones that share one do not all grey out.
    Engine::Material& material = renderer->GetMaterial();
    material.SetColor("_BaseColor", deadColor);
    material.SetTexture("_BaseMap", nullptr);
  }
  // Only the position comes from the drone; its rotation and scale are not passed on to the
  // effect.
  Engine::SceneObject& effect = App().Instantiate(onDeadEffect->Root());
  effect.GetTransform().SetPosition(GetTransform().Position());
}

}  // namespace Skarvel::Enemy
