/*
 * Fills a table of level costs from a calculator or a curve and answers lookups by searching it.
 * Both fills end in SetCurveFromCosts, so the curve then has a key for each table entry. Lookups
 * read the table alone, so an edited curve or calculator has no effect on them until its action is
 * run.
 */
#include "arcade_idle/economy/cost_data.h"

#include <stdexcept>
#include <string>

#include "engine/core/log.h"

namespace ArcadeIdle::Economy {

std::optional<float> CostData::FindCostOfLevel(int level) const {
  for (const LevelCost& entry : levelCosts) {
    if (entry.level == level) return entry.cost;
  }
  return std::nullopt;
}

float CostData::GetCostOfLevel(int level) const {
  if (const auto cost = FindCostOfLevel(level)) return *cost;
  throw std::out_of_range(DebugName() + ": no cost for level " + std::to_string(level));
}

bool CostData::HasCost(int level) const {
  // Only the upper end is tested here; a level below levels.x goes on to the search. An entry
  // above levels.y is refused even if the table still holds it, though GetCostOfLevel would return
  // it.
  if (level > levels.y) {
    Engine::Log::Error("{}: level {} is above the last level {}", DebugName(), level, levels.y);
    return false;
  }
  if (FindCostOfLevel(level)) return true;
  Engine::Log::Error("The specified level is not found on CostData");
  return false;
}

void CostData::UseCalculator() {
  levelCosts = costCalculator->GetLevelCosts(levels);
  SetCurveFromCosts();
}

void CostData::UseCurve() {
  levelCosts.clear();
  for (int i = levels.x; i <= levels.y; ++i) {
    // A curve value of 12.3 at level 4 is stored as a cost of 13.
    levelCosts.push_back({i, static_cast<float>(CeilToInt(costPerLevelCurve.Evaluate(static_cast<float>(i))))});
  }
  // Must follow the loop, which still samples the old keys. Afterwards the curve holds the rounded
  // costs, and keys drawn between whole levels are gone.
  SetCurveFromCosts();
}

void CostData::SetCurveFromCosts() {
  costPerLevelCurve.ClearKeys();
  for (const LevelCost& entry : levelCosts) costPerLevelCurve.AddKey(static_cast<float>(entry.level), entry.cost);
}

}  // namespace ArcadeIdle::Economy
