#pragma once
/// ItemData: one collectable shop item, a data asset whose flags are the item's state for everyone who shows it.
#include <string>

#include "engine/core/ref.h"
#include "engine/graphics/texture.h"
#include "engine/scene/assets.h"

namespace ArcadeIdle::Shop {

class ItemData final : public Engine::Asset {
 public:
  static void Describe(Engine::Type<ItemData>& type) {
    type.Field("id", &ItemData::id)
        .Field("preview", &ItemData::preview)
        .Field("rarity", &ItemData::rarity)
        .Field("lockedFromStart", &ItemData::lockedFromStart)
        .Field("achievedFromStart", &ItemData::achievedFromStart)
        .Field("locked", &ItemData::locked)
        .Field("achieved", &ItemData::achieved);
  }

  /// Always the asset's name.
  std::string id;
  Engine::Ref<Engine::Texture> preview;
  float rarity = 1;
  /// The state of a new game.
  bool lockedFromStart = false;
  bool achievedFromStart = false;
  /// The current state; lives as long as the application, and the shop's saver restores it.
  bool locked = false;
  bool achieved = false;

  const std::string& ID() const { return id; }
  bool Locked() const { return locked; }
  bool Achieved() const { return achieved; }

  void Unlock() { locked = false; }
  void Achieve() { achieved = true; }

  void OnLoaded() override;
};

}  // namespace ArcadeIdle::Shop
