#pragma once
/// CostData: a cost table asset, the price of each level of an upgrade, filled while authoring from a cost curve
/// asset or a drawn curve and mirrored into that curve.
#include <glm/vec2.hpp>
#include <optional>
#include <vector>

#include "arcade_idle/economy/cost_calculator.h"
#include "arcade_idle/economy/level_cost.h"
#include "engine/core/curve.h"
#include "engine/core/ref.h"
#include "engine/scene/assets.h"
#include "engine/scene/field_codecs.h"

namespace ArcadeIdle::Economy {

class CostData final : public Engine::Asset {
 public:
  static void Describe(Engine::Type<CostData>& type) {
    type.Field("levels", &CostData::levels)
        .Field("costPerLevelCurve", &CostData::costPerLevelCurve)
        .Field("costCalculator", &CostData::costCalculator)
        .Field("levelCosts", &CostData::levelCosts)
        .Action("UseCalculator", &CostData::UseCalculator)
        .Action("UseCurve", &CostData::UseCurve);
  }

  /// The first and the last level, both included.
  glm::ivec2 levels{1, 20};
  /// Cost over level.
  Engine::AnimationCurve costPerLevelCurve;
  Engine::Ref<CostCalculator> costCalculator;
  /// What the game reads; normally each level once.
  std::vector<LevelCost> levelCosts;

  glm::ivec2 Levels() const { return levels; }
  const Engine::AnimationCurve& CostPerLevelCurve() const { return costPerLevelCurve; }
  const Engine::Ref<CostCalculator>& GetCostCalculator() const { return costCalculator; }
  const std::vector<LevelCost>& LevelCosts() const { return levelCosts; }

  /// The cost of the first entry for level, if there is one.
  std::optional<float> FindCostOfLevel(int level) const;
  /// The cost of the first entry for level; throws std::out_of_range when the table has none.
  float GetCostOfLevel(int level) const;
  /// Whether the table holds level; logs an error when it does not.
  bool HasCost(int level) const;

  /// Authoring action: the table from the calculator over levels, mirrored into the curve.
  void UseCalculator();
  /// Authoring action: the table from the curve, each level's value taken to its ceiling, mirrored back.
  void UseCurve();
  /// The curve gets one key per table entry: time the level, value the cost.
  void SetCurveFromCosts();
};

}  // namespace ArcadeIdle::Economy
