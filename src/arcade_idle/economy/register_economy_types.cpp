/*
 * Registers the cost table, the calculator base and its four kinds with the type registry. The
 * names are string literals, so renaming a class in code leaves its registered name as it was.
 */
#include "arcade_idle/economy/register_economy_types.h"

#include "arcade_idle/economy/cost_calculator.h"
#include "arcade_idle/economy/cost_data.h"

namespace ArcadeIdle::Economy {

void RegisterTypes(Engine::TypeRegistry& types) {
  // The base stands ahead of the four kinds, whose Describe functions name it as their base.
  types.Register<CostCalculator>("CostCalculator");
  types.Register<CostCalculatorExponential>("CostCalculatorExponential");
  types.Register<CostCalculatorSoftStart>("CostCalculatorSoftStart");
  types.Register<CostCalculatorRelativeLinear>("CostCalculatorRelativeLinear");
  types.Register<CostCalculatorRelativeHyper>("CostCalculatorRelativeHyper");
  types.Register<CostData>("CostData");
}

}  // namespace ArcadeIdle::Economy
