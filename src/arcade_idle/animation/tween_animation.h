#pragma once
/// TweenAnimation: a data asset that reveals a scene object with tweens and says when it is done.
#include <functional>

#include "engine/scene/assets.h"
#include "engine/scene/scene_object.h"

namespace ArcadeIdle::Helper {

class TweenAnimation : public Engine::Asset {
 public:
  /// The tweens end with model; onEnd is then not called.
  virtual void DoAnimate(Engine::SceneObject& model, std::function<void()> onEnd) = 0;
};

}  // namespace ArcadeIdle::Helper
