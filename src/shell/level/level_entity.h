#pragma once
/// LevelEntity: the level saver's record; it carries nothing, and what it records is that its key exists.
#include "engine/scene/type.h"

namespace ArcadeIdle::Global {

struct LevelEntity {
  static void Describe(Engine::Type<LevelEntity>&) {}
};

}  // namespace ArcadeIdle::Global
