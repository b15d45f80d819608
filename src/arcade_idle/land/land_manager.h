#pragma once
/// LandManager: gathers the land blocks and resource triggers below one parent, unlocks blocks on request and turns
/// their state into lists and back for saving.
#include <vector>

#include "arcade_idle/land/land_entity.h"
#include "arcade_idle/trigger/trigger_entity.h"
#include "engine/core/ref.h"
#include "engine/scene/component.h"
#include "engine/scene/scene_object.h"

namespace ArcadeIdle::Trigger {
class ResourceTriggerBase;
}

namespace ArcadeIdle::Land {

class LandBlock;

class LandManager : public Engine::Component {
 public:
  static void Describe(Engine::Type<LandManager>& type);

  float CostAreaMultiplier() const { return costAreaMultiplier; }
  /// The blocks below landObjectsParent, inactive ones included, in hierarchy order.
  const std::vector<Engine::Ref<LandBlock>>& Lands() const { return _lands; }

  /// A first unlock of block, when it is one of Lands(); anything else is ignored.
  void UnlockLand(LandBlock& block);

  /// One entry per land, in order.
  std::vector<LandEntity> GetEntity() const;
  /// Unlocks at once every land authored as unlocked, then GetEntity().
  std::vector<LandEntity> GetEntityDefault();
  /// Entry i goes to land i; an unlocked entry unlocks it at once. Entries beyond the lands are ignored.
  void SetEntity(const std::vector<LandEntity>& entities);

  /// One entry per trigger, in order.
  std::vector<Trigger::TriggerEntity> GetTriggerEntity() const;
  /// Initialises every trigger and lists nothing handed in for each.
  std::vector<Trigger::TriggerEntity> GetTriggerEntityDefault();
  /// Entry i goes to trigger i. Entries beyond the triggers are ignored.
  void SetEntity(const std::vector<Trigger::TriggerEntity>& entities);

  Engine::Ref<Engine::SceneObject> landObjectsParent;
  float costAreaMultiplier = 1;

 protected:
  void OnCreate() override;

 private:
  std::vector<Engine::Ref<LandBlock>> _lands;
  std::vector<Engine::Ref<Trigger::ResourceTriggerBase>> _triggers;
};

}  // namespace ArcadeIdle::Land
