/*
 * Registers the base stat, the level's extra amount and the Reset action under their content
 * names.
 */
#include "gameplay/stat/stat_variable.h"

namespace Skarvel::Stat {

void StatVariable::Describe(Engine::Type<StatVariable>& type) {
  type.Field("stat", &StatVariable::stat)
      .Field("tempAmount", &StatVariable::tempAmount)
      .Action("Reset", &StatVariable::Reset);
}

}  // namespace Skarvel::Stat
