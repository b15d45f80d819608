/*
 * Exposes bouncyHead as a field that content can set.
 */
#include "gameplay/enemy/enemy.h"

namespace Skarvel::Enemy {

void Enemy::Describe(Engine::Type<Enemy>& type) { type.Field("bouncyHead", &Enemy::bouncyHead); }

}  // namespace Skarvel::Enemy
