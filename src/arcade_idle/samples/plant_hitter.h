#pragma once
/// PlantHitter: the walking player's cutting. While the resource sensor has a plant with growth left within reach,
/// it hits the one that came first at a steady rate, the first hit as soon as a plant comes within reach.
#include "engine/core/event.h"
#include "engine/core/ref.h"
#include "engine/scene/component.h"
#include "engine/scene/scene_object.h"

namespace ArcadeIdle::Player {
class PlayerSensorResource;
}
namespace ArcadeIdle::Resource {
class ResourceGrowable;
}

namespace ArcadeIdle::Samples {

class PlantHitter : public Engine::Component {
 public:
  static void Describe(Engine::Type<PlantHitter>& type);

  Engine::Ref<Player::PlayerSensorResource> sensor;
  /// Hits a second. A plant refuses hits for its pause (ResourceGrowable::HitPause) and takes the first hit of the
  /// frame the pause ends in only after it, so a rate of exactly 1 / HitPause would lose every second hit.
  float hitsPerSecond = 1.8f;
  /// Handed to each hit.
  float force = 1;
  /// Swung forward on each hit and back, when set: the player's arm or tool.
  Engine::Ref<Engine::SceneObject> swing;

  /// Raised with the plant after each hit.
  Engine::Event<Resource::ResourceGrowable&> onHit;

 protected:
  void OnFrame() override;

 private:
  /// The first plant within reach that still has growth, or none.
  Engine::Ref<Resource::ResourceGrowable> Target() const;
  void Swing();

  /// Seconds of game time until the next hit; it runs down to 0 while nothing is within reach.
  float _wait = 0;
  /// Seconds of game time left of the current swing.
  float _swinging = 0;
  Engine::Quaternion _swingRest{1, 0, 0, 0};
  bool _restTaken = false;
};

}  // namespace ArcadeIdle::Samples
