#pragma once
/// Shootable: a bullet that flies a fixed range and damages the first damageable thing it hits.
#include "engine/core/math.h"
#include "engine/scene/component.h"
#include "modules/tween/ease.h"

namespace Skarvel::Player {

class Shootable final : public Engine::Component {
 public:
  static void Describe(Engine::Type<Shootable>& type);

  Tweening::Ease ease = Tweening::Ease::InSine;
  float damage = 1;  ///< Hit points.

  /// Sends the bullet distance units along direction at speed units a second; it is destroyed at the end of its
  /// range. A speed or a range at or below 0 ends it at once.
  void Init(const Engine::Vector3& direction, float speed, float distance);

 private:
  void OnFrame() override;
  void OnCollisionEnter(const Engine::Collision& collision) override;
  void End();

  Engine::Vector3 _direction{0, 0, 0};
  float _speed = 0;  ///< Units a second.
  /// Done flying: its one hit is spent or its range is over, and its object goes at the end of the frame.
  bool _ended = false;
};

}  // namespace Skarvel::Player
