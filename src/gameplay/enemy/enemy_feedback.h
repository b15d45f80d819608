#pragma once
/// EnemyFeedback: shows a drone's hits and its death: plays the hit feedback on every health change, and at death
/// announces the kill, greys the drone out and leaves an effect where it died.
#include <vector>

#include "engine/core/math.h"
#include "engine/graphics/render_component.h"
#include "engine/scene/assets.h"
#include "engine/scene/component.h"
#include "gameplay/damageable/damageable.h"
#include "modules/feedback/feedback_player.h"
#include "modules/injection/signal_bus.h"

namespace Skarvel::Enemy {

class EnemyFeedback final : public Engine::Component {
 public:
  static void Describe(Engine::Type<EnemyFeedback>& type);

  Engine::Ref<Damageable::Damageable> damageable;
  Engine::Ref<Feedback::FeedbackPlayer> hitFb;
  Engine::Color deadColor{0.5f, 0.5f, 0.5f, 1};
  /// Made where the drone died.
  Engine::Ref<Engine::Template> onDeadEffect;
  /// What the kill is worth to the player.
  int scoreBonus = 10;

 private:
  void OnCreate() override;
  void OnEnable() override;
  void OnHit(float fill);
  void OnDeath();

  Engine::Ref<Injection::SignalBus> _signal;
  /// Taken when the drone wakes: those on its object and below.
  std::vector<Engine::Ref<Engine::RenderComponent>> _renderers;
};

}  // namespace Skarvel::Enemy
