#pragma once
/// Stat: a number of the player's character that grows by levels, a data asset shared by everyone who reads it.
#include <string>

#include "engine/core/event.h"
#include "engine/core/ref.h"
#include "engine/graphics/texture.h"
#include "engine/scene/assets.h"

namespace ArcadeIdle::Stats {

class Stat final : public Engine::Asset {
 public:
  static void Describe(Engine::Type<Stat>& type) {
    type.Field("statPreview", &Stat::statPreview)
        .Field("defaultValue", &Stat::defaultValue)
        .Field("currentValue", &Stat::currentValue)
        .Field("increaseByEachLevel", &Stat::increaseByEachLevel)
        .Field("maxLevel", &Stat::maxLevel)
        .Action("IncreaseByOne", &Stat::IncreaseByOne);
  }

  /// Raised after every change of the current value made through the operations below, once each.
  Engine::Event<Stat&> OnUpdate;

  const Engine::Ref<Engine::Texture>& StatPreview() const { return statPreview; }
  float DefaultValue() const { return defaultValue; }
  /// Lives as long as the application: the asset is shared, and only a stats holder resets it.
  float CurrentValue() const { return currentValue; }

  /// 1 at the default value, one more for each whole increase above it; values between levels count as the lower.
  int GetLevel() const;
  bool CanUpgrade() const { return GetLevel() < maxLevel; }
  void Upgrade();
  /// Authoring action.
  void IncreaseByOne();
  void SetValue(float value);
  void SetToDefault();

  void OnLoaded() override;

 private:
  void Change(float value);

  Engine::Ref<Engine::Texture> statPreview;
  float defaultValue = 0;
  float currentValue = 0;
  float increaseByEachLevel = 1;  ///< Must not be 0.
  int maxLevel = 10;
};

}  // namespace ArcadeIdle::Stats
