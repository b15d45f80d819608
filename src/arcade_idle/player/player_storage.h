#pragma once
/// PlayerStorage: the resources the player carries, and every transfer between them and the world, each unit shown
/// flying between the player and the other party.
#include <cstdint>
#include <functional>
#include <vector>

#include "arcade_idle/resource/resource_data.h"
#include "arcade_idle/resource/resource_storage_base.h"
#include "engine/audio/audio_clip.h"
#include "engine/core/event.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "engine/scene/scene_object.h"
#include "modules/reactive/reactive_property.h"

namespace Ostwick::Sounds {
class SoundManager;
}
namespace ArcadeIdle::MoveAnimations {
class MoveDynamicBase;
class MoveStaticBase;
}  // namespace ArcadeIdle::MoveAnimations
namespace ArcadeIdle::Trigger {
class ResourceTriggerBase;
}

namespace ArcadeIdle::Player {

class PlayerStorage : public Resource::ResourceStorageBase {
 public:
  static void Describe(Engine::Type<PlayerStorage>& type);

  /// How each unit of a serial send flies.
  Engine::Ref<MoveAnimations::MoveStaticBase> fromStorageSeries;
  /// How each unit of an instant send flies.
  Engine::Ref<MoveAnimations::MoveStaticBase> fromStorageParallel;
  /// How each unit coming into the storage flies.
  Engine::Ref<MoveAnimations::MoveDynamicBase> toStorageSeries;
  /// The most units that one serial send flies; a larger amount flies as this many units of more worth each.
  int maxSendWithAnimation = 20;
  /// Seconds: x is the shortest pause between two units of a serial send, y the pause it starts from.
  Engine::Vector2 seriesSendDelay{0, 0};
  /// Played where a unit of a serial send lands.
  Engine::Ref<Engine::AudioClip> resourceSendSeriallyClip;
  /// Played at the storage on every gain.
  Engine::Ref<Engine::AudioClip> resourceReceiveClip;
  /// Played at the storage when a unit of a serial send leaves and when an instant send starts.
  Engine::Ref<Engine::AudioClip> resourceSendStartClip;
  /// Fills the storage when the scene starts, for trying a level out.
  bool addFundsOnStart = false;

  /// Raised after a gain of about one unit, with the resource and its new amount.
  Engine::Event<Resource::ResourceData&, float> OnGainUnit;

  /// True while a serial send is running.
  Reactive::ReadOnlyReactiveProperty<bool> Sending() const { return _sending; }

  /// The base gain, then the receive sound, then OnGainUnit for a gain within 0.1 of 1.
  void GainResource(Resource::ResourceData& resourceData, float value) override;

  /// Receives value of resourceData, shown as one unit flying in from sourcePos (world); the amount changes, after
  /// onComplete, when the unit lands.
  void GetResourceFromTarget(Resource::ResourceData& resourceData, const Engine::Vector3& sourcePos, float value,
                             std::function<void()> onComplete = {});

  /// The storage holds the trigger's resource and the trigger takes some of it.
  bool CanSendResourceToTarget(Trigger::ResourceTriggerBase& resourceTrigger) const;
  /// Starts flying whole units of the trigger's resource to it, one after the other, each landing unit taken from
  /// the storage and handed to the trigger. Units already in the air are not sent again, and a send already
  /// running goes on beside this one.
  void SendResourceToTargetSerially(Trigger::ResourceTriggerBase& resourceTrigger);
  /// Ends the serial sends running now before their next unit leaves; units in the air still land. A send started
  /// later is not affected.
  void StopResourceToTargetSerially();
  /// A serial send is running or units of one are in the air; logs which.
  bool IsSendingSerially() const;
  /// Flies what the trigger takes of the held amount, rounded up to whole units, all at once; each landing unit is
  /// taken from the storage and handed to the trigger, then onComplete runs (once per unit).
  virtual void SendResourceToTargetInstant(Trigger::ResourceTriggerBase& resourceTrigger,
                                           const std::function<void()>& onComplete = {});
  /// Takes reduceBy from the resource, stopping at 0. The resource must be in the table.
  void ReduceResourceBy(Resource::ResourceData& requiredResource, float reduceBy);
  /// From the storage's position to where incoming units land.
  virtual Engine::Vector3 GetReceiveOffset();
  /// Authoring action: gains amount of every possible resource.
  void Debug_AddResources(int amount);

 protected:
  void OnStart() override;
  /// Ends the serial sends; units in the air still land.
  void OnDisable() override;

  /// World space: where an outgoing unit of resourceData starts.
  virtual Engine::Vector3 GetSourcePosition(Resource::ResourceData& resourceData);

 private:
  struct UnitInAir {
    std::uint64_t id;
    Engine::Ref<Engine::SceneObject> unit;
    Engine::Ref<Resource::ResourceData> resource;
    Engine::Ref<Trigger::ResourceTriggerBase> target;
    /// What the unit takes from the storage and gives the trigger when it lands.
    float worth;
    bool serial;
  };
  struct SerialSend {
    std::uint64_t id;
    Engine::Ref<Resource::ResourceData> resource;
    Engine::Ref<Trigger::ResourceTriggerBase> target;
    /// Units still to leave, each worth worth; fixed at the start, so they are spoken for until they leave.
    int unitsLeft;
    float worth;
    bool stopRequested = false;
  };

  Engine::Routine SendSerially(std::uint64_t sendId);
  /// The running send, or nullptr once it has been ended.
  SerialSend* FindSend(std::uint64_t sendId);
  void EndSend(std::uint64_t sendId);
  /// A new unit of resource at position, unrotated, counted in the air from now on.
  Engine::SceneObject& LaunchUnit(Resource::ResourceData& resource, const Engine::Vector3& position,
                                  Trigger::ResourceTriggerBase& target, float worth, bool serial, std::uint64_t& id);
  /// What a static flight runs when the unit lands.
  std::function<void()> Landing(Engine::SceneObject& unit, std::uint64_t unitId, std::function<void()> onComplete);
  /// Removes the unit from the units in the air and destroys it; false when it is not there any more.
  bool Land(std::uint64_t unitId, UnitInAir& landed);
  /// Takes the unit's worth from the storage and hands it to its trigger; then onComplete, when given.
  void LandUnit(std::uint64_t unitId, const std::function<void()>& onComplete);
  /// The worth of resource that has left or will leave: units in the air and units that running serial sends have
  /// still to fly, to any trigger or to target only. Units destroyed before landing no longer count.
  float WorthSpokenFor(const Resource::ResourceData& resource, const Trigger::ResourceTriggerBase* target) const;
  /// The start clip at the storage, at a volume and a pitch each drawn from 0.9 to 1.1.
  void PlayDepartureSound();
  void PlaySound(const Engine::Ref<Engine::AudioClip>& clip, const Engine::Vector3& position, float volume,
                 float pitch);

  Engine::Ref<Ostwick::Sounds::SoundManager> _soundManager;
  Reactive::ReactiveProperty<bool> _sending{false};
  std::vector<SerialSend> _serialSends;
  std::vector<UnitInAir> _unitsInAir;
  std::uint64_t _nextId = 1;
};

}  // namespace ArcadeIdle::Player
