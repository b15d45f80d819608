#pragma once
/// GameConfig: the per-level configuration asset that a level's installer binds.
#include "engine/scene/assets.h"

namespace Ostwick {

/// Values a level may tune during play; none yet.
struct InGameVariables {
  static void Describe(Engine::Type<InGameVariables>&) {}
};

class GameConfig final : public Engine::Asset {
 public:
  static void Describe(Engine::Type<GameConfig>& type) { type.Field("inGameVariables", &GameConfig::inGameVariables); }

  InGameVariables inGameVariables;
};

}  // namespace Ostwick
