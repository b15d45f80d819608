#include "arcade_idle/economy/cost_calculator.h"

#include <cmath>
#include <limits>
#include <optional>

#include "engine/core/log.h"

namespace ArcadeIdle::Economy {

// The curves work in float throughout, as the authored tables were made: 0.2f * 5 + 1 is exactly 2 in float, and
// not in double.

int CeilToInt(double value) {
  // Converting a double that no int holds is undefined, so a cost beyond the range stops at its end.
  if (std::isnan(value)) return 0;
  const double ceiling = std::ceil(value);
  if (ceiling >= static_cast<double>(std::numeric_limits<int>::max())) return std::numeric_limits<int>::max();
  if (ceiling <= static_cast<double>(std::numeric_limits<int>::min())) return std::numeric_limits<int>::min();
  return static_cast<int>(ceiling);
}

namespace {

/// The cost of the first entry for level, if any.
std::optional<float> CostAt(const std::vector<LevelCost>& costs, int level) {
  for (const LevelCost& entry : costs) {
    if (entry.level == level) return entry.cost;
  }
  return std::nullopt;
}

/// The source's costs over the range with its upper end moved by offset, or nothing when there is no source.
std::optional<std::vector<LevelCost>> SourceCosts(const CostCalculator& self, const Engine::Ref<CostCalculator>& source,
                                                  glm::ivec2 levels, int offset) {
  if (!source) {
    Engine::Log::Error("{}: a relative cost calculator needs a source", self.DebugName());
    return std::nullopt;
  }
  return source->GetLevelCosts({levels.x, levels.y + offset});
}

}  // namespace

std::vector<LevelCost> CostCalculatorExponential::GetLevelCosts(glm::ivec2 levels) const {
  std::vector<LevelCost> costs;
  for (int i = levels.x; i <= levels.y; ++i) {
    const float cost = baseCost * std::exp(friction * static_cast<float>(i) + 1);
    costs.push_back({i, static_cast<float>(CeilToInt(cost))});
  }
  return costs;
}

std::vector<LevelCost> CostCalculatorSoftStart::GetLevelCosts(glm::ivec2 levels) const {
  std::vector<LevelCost> costs;
  int sum = 0;
  for (int i = levels.x; i <= levels.y; ++i) {
    sum = CeilToInt(static_cast<float>(sum) + std::pow(baseCost, friction * static_cast<float>(i) + 1));
    costs.push_back({i, static_cast<float>(sum)});
  }
  return costs;
}

std::vector<LevelCost> CostCalculatorRelativeLinear::GetLevelCosts(glm::ivec2 levels) const {
  const auto source = SourceCosts(*this, this->source, levels, levelOffset);
  if (!source) return {};
  std::vector<LevelCost> costs;
  for (int i = levels.x; i <= levels.y; ++i) {
    costs.push_back({i, static_cast<float>(CeilToInt(CostAt(*source, i + levelOffset).value_or(0)))});
  }
  return costs;
}

std::vector<LevelCost> CostCalculatorRelativeHyper::GetLevelCosts(glm::ivec2 levels) const {
  const auto source = SourceCosts(*this, this->source, levels, levelOffset);
  if (!source) return {};
  std::vector<LevelCost> costs;
  int sum = 0;
  for (int i = levels.x; i <= levels.y; ++i) {
    const int cost = CeilToInt(CostAt(*source, i + levelOffset).value_or(0));
    sum = CeilToInt(static_cast<float>(sum) + std::pow(static_cast<float>(cost), friction));
    costs.push_back({i, static_cast<float>(sum)});
  }
  return costs;
}

}  // namespace ArcadeIdle::Economy
