#pragma once
/// LandBlock: a piece of the world that starts locked and hidden and is bought through the sink beside it; once
/// unlocked it is shown, rising into its place, and never locks again.
#include <functional>
#include <string>
#include <vector>

#include "arcade_idle/land/land_entity.h"
#include "engine/core/event.h"
#include "engine/core/ref.h"
#include "engine/scene/component.h"

namespace ArcadeIdle::Trigger {
class ResourceTriggerSink;
}

namespace ArcadeIdle::Land {

class LandItem;

class LandBlock : public Engine::Component {
 public:
  static void Describe(Engine::Type<LandBlock>& type);

  /// World units below its place that a first unlock starts the block from.
  static constexpr float RiseDepth = 3;
  /// Seconds of game time of the rise.
  static constexpr float RiseDuration = 0.5f;

  const std::string& GetLandBlockName() const { return landBlockName; }
  const std::vector<Engine::Ref<LandItem>>& LandItems() const { return landItems; }
  bool Locked() const { return _locked; }

  /// Raised on a first unlock, with this block.
  Engine::Event<LandBlock&> onLandBlockUnlocked;

  /// Unlocks the block as a first unlock, on its sink's satisfaction.
  void UnlockLand();
  LandEntity GetEntity() const { return LandEntity{_locked}; }
  /// An unlocked entry unlocks the block at once; a locked one changes nothing.
  void SetEntity(const LandEntity& entity);
  /// Shows the block and hides its sink. A first unlock also announces it and raises it from RiseDepth below its
  /// place, calling onComplete when it arrives; a restored one (not first) stops at showing it.
  virtual void Unlock(bool firstUnlock, std::function<void()> onComplete = {});

  std::string landBlockName;
  std::vector<Engine::Ref<LandItem>> landItems;
  Engine::Ref<Trigger::ResourceTriggerSink> trigger;
  bool _locked = true;

 protected:
  /// Fills an empty name with the object's, and the item list from the active items below when it is out of date.
  void OnLoaded() override;
  void OnCreate() override;
  void OnEnable() override;
  void OnStart() override;

 private:
  float _localY = 0;
  bool _subscribed = false;
};

}  // namespace ArcadeIdle::Land
