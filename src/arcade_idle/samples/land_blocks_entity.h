#pragma once
/// LandBlocksEntity: the lock state of every land block of the LandManager beside it, saved as one list by the
/// LandEntitySaver beside both, again after each first unlock.
#include <functional>
#include <vector>

#include "arcade_idle/generic/saveable_entity.h"
#include "arcade_idle/land/land_entity.h"
#include "engine/core/ref.h"
#include "engine/scene/component.h"

namespace ArcadeIdle::Land {
class LandManager;
class LandBlock;
}  // namespace ArcadeIdle::Land

namespace ArcadeIdle::Samples {

class LandBlocksEntity final : public Engine::Component,
                               public Generic::ISaveableEntity<std::vector<Land::LandEntity>> {
 public:
  static void Describe(Engine::Type<LandBlocksEntity>&) {}

  const std::function<void()>& OnSave() const override { return _onSave; }
  void SetOnSave(std::function<void()> onSave) override { _onSave = std::move(onSave); }
  /// Entry i goes to block i; an unlocked entry shows its block at once.
  void SetEntity(std::vector<Land::LandEntity> entity) override;
  std::vector<Land::LandEntity> GetEntity() override;
  /// The blocks authored as unlocked are unlocked at once.
  std::vector<Land::LandEntity> GetEntityDefault() override;

 private:
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;
  void Unlocked(Land::LandBlock& block);

  Engine::Ref<Land::LandManager> _manager;
  std::function<void()> _onSave;
};

}  // namespace ArcadeIdle::Samples
