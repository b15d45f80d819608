#pragma once
/// CostCalculator: a cost curve asset that fills a cost table over a level range, and its four kinds.
#include <glm/vec2.hpp>
#include <vector>

#include "arcade_idle/economy/level_cost.h"
#include "engine/core/ref.h"
#include "engine/scene/assets.h"

namespace ArcadeIdle::Economy {

/// ceil(value) as a whole number, stopping at the ends of int; NaN gives 0.
int CeilToInt(double value);

class CostCalculator : public Engine::Asset {
 public:
  static void Describe(Engine::Type<CostCalculator>&) {}

  /// One entry per level from levels.x to levels.y inclusive, in increasing order; every cost is whole, and one too
  /// large for an int stops at the int's end.
  virtual std::vector<LevelCost> GetLevelCosts(glm::ivec2 levels) const = 0;
};

/// cost(i) = ceil(baseCost * e^(friction * i + 1)).
class CostCalculatorExponential final : public CostCalculator {
 public:
  static void Describe(Engine::Type<CostCalculatorExponential>& type) {
    type.Base<CostCalculator>()
        .Field("baseCost", &CostCalculatorExponential::baseCost)
        .Field("friction", &CostCalculatorExponential::friction);
  }

  float baseCost = 20;
  float friction = 0.2f;

  std::vector<LevelCost> GetLevelCosts(glm::ivec2 levels) const override;
};

/// A running sum from the range's first level: s = ceil(s + baseCost^(friction * i + 1)).
class CostCalculatorSoftStart final : public CostCalculator {
 public:
  static void Describe(Engine::Type<CostCalculatorSoftStart>& type) {
    type.Base<CostCalculator>()
        .Field("baseCost", &CostCalculatorSoftStart::baseCost)
        .Field("friction", &CostCalculatorSoftStart::friction);
  }

  float baseCost = 20;
  float friction = 0.2f;

  std::vector<LevelCost> GetLevelCosts(glm::ivec2 levels) const override;
};

/// The source's cost levelOffset levels further on, 0 where the source has none.
class CostCalculatorRelativeLinear final : public CostCalculator {
 public:
  static void Describe(Engine::Type<CostCalculatorRelativeLinear>& type) {
    type.Base<CostCalculator>()
        .Field("levelOffset", &CostCalculatorRelativeLinear::levelOffset)
        .Field("source", &CostCalculatorRelativeLinear::source);
  }

  int levelOffset = 14;
  /// Without one, the table is empty and an error is logged.
  Engine::Ref<CostCalculator> source;

  std::vector<LevelCost> GetLevelCosts(glm::ivec2 levels) const override;
};

/// A running sum a = ceil(a + c^friction) of the source's costs c levelOffset levels further on.
class CostCalculatorRelativeHyper final : public CostCalculator {
 public:
  static void Describe(Engine::Type<CostCalculatorRelativeHyper>& type) {
    type.Base<CostCalculator>()
        .Field("friction", &CostCalculatorRelativeHyper::friction)
        .Field("levelOffset", &CostCalculatorRelativeHyper::levelOffset)
        .Field("source", &CostCalculatorRelativeHyper::source);
  }

  float friction = 0.2f;
  int levelOffset = 14;
  /// Without one, the table is empty and an error is logged.
  Engine::Ref<CostCalculator> source;

  std::vector<LevelCost> GetLevelCosts(glm::ivec2 levels) const override;
};

}  // namespace ArcadeIdle::Economy
