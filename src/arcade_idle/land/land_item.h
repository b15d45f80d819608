#pragma once
/// LandItem: an object that belongs to a land block and is locked while its block is.
#include "engine/core/ref.h"
#include "engine/scene/component.h"

namespace ArcadeIdle::Land {

class LandBlock;

class LandItem : public Engine::Component {
 public:
  static void Describe(Engine::Type<LandItem>& type);

  const Engine::Ref<LandBlock>& LandParent() const { return landParent; }
  void SetLandParent(Engine::Ref<LandBlock> block) { landParent = std::move(block); }

  /// The block's Locked; throws Engine::EmptyRefError when the item belongs to no block.
  bool IsLocked() const;

  Engine::Ref<LandBlock> landParent;

 protected:
  /// Takes the nearest block among the object and its parents, when there is one.
  void OnLoaded() override;
};

}  // namespace ArcadeIdle::Land
