#pragma once
/// StatModifyTrigger: a stat gate: raises or lowers one shooting stat for the rest of the level.
#include "gameplay/stat/stat_variable.h"
#include "gameplay/trigger/modify_trigger_base.h"

namespace Skarvel::Trigger {

class StatModifyTrigger final : public ModifyTriggerBase {
 public:
  static void Describe(Engine::Type<StatModifyTrigger>& type);

  Engine::Ref<Stat::StatVariable> statVariable;
  int modifyAmount = 0;

 protected:
  void OnLoaded() override;
  void OnStart() override;
  void OnSatisfied() override;
};

}  // namespace Skarvel::Trigger
