#pragma once
/// TimeManagerUsage: shows the time-scale manager with five switches (pause, slow down, speed up, an override and
/// a handle whose factor a slider sets) and two objects that move with game time, a turning one and a bouncing one.
#include <memory>

#include "engine/scene/component.h"
#include "engine/scene/scene_object.h"
#include "foundation/utils/time_manager.h"

namespace Vexmoor::Utils::Samples {

class TimeManagerUsage : public Engine::Component {
 public:
  static void Describe(Engine::Type<TimeManagerUsage>& type) {
    type.Field("_rotator", &TimeManagerUsage::_rotator)
        .Field("_bouncer", &TimeManagerUsage::_bouncer)
        .Action("Pause", &TimeManagerUsage::Pause)
        .Action("SlowDown", &TimeManagerUsage::SlowDown)
        .Action("SpeedUp", &TimeManagerUsage::SpeedUp)
        .Action("SpeedUpOverride", &TimeManagerUsage::SpeedUpOverride)
        .Action("Modulating", &TimeManagerUsage::Modulating)
        .Action("Slide", &TimeManagerUsage::Slide);
  }

  // Each switches its effect on or off, whatever the toggle's flag says: on makes a handle, off eases it out over
  // half a second.
  void Pause(bool);
  /// A factor of 0.2.
  void SlowDown(bool);
  /// A factor of 5.
  void SpeedUp(bool);
  /// A scale of 3 over every factor.
  void SpeedUpOverride(bool);
  /// A factor that Slide changes, starting at 0.5.
  void Modulating(bool);
  /// The modulating handle's factor, while it is on.
  void Slide(float value);

 private:
  void OnFrame() override;
  /// Hands back every handle still held, so that leaving the demo leaves no pause or speed-up behind.
  void OnDestroy() override;

  /// Turns about its z axis once a second of game time.
  Engine::Ref<Engine::SceneObject> _rotator;
  /// Bounces between heights 0.75 and 2.75 once a second of game time.
  Engine::Ref<Engine::SceneObject> _bouncer;
  std::shared_ptr<ITimeHandle> _pauseHandle;
  std::shared_ptr<ITimeHandle> _slowHandle;
  std::shared_ptr<ITimeHandle> _fastHandle;
  std::shared_ptr<ITimeHandle> _fastOverrideHandle;
  std::shared_ptr<IActiveTimeHandle> modulatingHandle;
};

}  // namespace Vexmoor::Utils::Samples
