#pragma once
/// AbilityBase: a usable ability of the player, described by a data asset; a kind of ability says how it is used
/// and stopped.
#include "engine/core/event.h"
#include "engine/scene/assets.h"

namespace Engine {
class SceneObject;
}

namespace ArcadeIdle::Player {

class AbilityBase : public Engine::Asset {
 public:
  static void Describe(Engine::Type<AbilityBase>& type) { type.Field("isRewarded", &AbilityBase::isRewarded); }

  bool isRewarded = false;
  Engine::Event<> OnReadyToUse;
  Engine::Event<> OnUseComplete;
  Engine::Event<> OnUnusable;

  /// caller is the scene object that uses the ability.
  virtual void Use(Engine::SceneObject& caller) = 0;
  virtual void Stop() = 0;
};

}  // namespace ArcadeIdle::Player
