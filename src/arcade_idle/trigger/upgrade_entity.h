#pragma once
/// UpgradeEntity: the stored state of an upgradeable zone, its level and what was paid toward the next one.
#include "engine/scene/type.h"

namespace ArcadeIdle::Trigger {

struct UpgradeEntity {
  static void Describe(Engine::Type<UpgradeEntity>& type) {
    type.Field("currentLevel", &UpgradeEntity::currentLevel).Field("paidAmount", &UpgradeEntity::paidAmount);
  }

  /// From 1.
  int currentLevel = 1;
  /// Units already paid toward the next level; a record without it has paid nothing.
  float paidAmount = 0;

  bool operator==(const UpgradeEntity&) const = default;
};

}  // namespace ArcadeIdle::Trigger
