#pragma once
/// LandEntity: the stored state of one land block, whether it is still locked.
#include "engine/scene/type.h"

namespace ArcadeIdle::Land {

struct LandEntity {
  static void Describe(Engine::Type<LandEntity>& type) { type.Field("isLocked", &LandEntity::isLocked); }

  bool isLocked = true;

  bool operator==(const LandEntity&) const = default;
};

}  // namespace ArcadeIdle::Land
