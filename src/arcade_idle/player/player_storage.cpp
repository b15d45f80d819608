/*
 * Carries out transfers between the player's resource table and triggers or world sources, with a
 * flying unit standing for each share. Outgoing units go through LaunchUnit, which records them in
 * _unitsInAir, and a send debits the table only when the flight's Landing callback reaches
 * LandUnit. Each serial send is a record in _serialSends driven by its own SendSerially routine,
 * and record and routine are tied together by id alone. WorthSpokenFor adds up both lists, so that
 * overlapping serial sends do not commit the same resource twice.
 */
#include "arcade_idle/player/player_storage.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>

#include "arcade_idle/move_animations/move_dynamic_base.h"
#include "arcade_idle/move_animations/move_static_base.h"
#include "arcade_idle/trigger/resource_trigger_base.h"
#include "engine/core/guard.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/scene/application.h"
#include "engine/scene/transform.h"
#include "shell/sounds/sound_manager.h"

namespace ArcadeIdle::Player {

using Resource::ResourceData;
using Trigger::ResourceTriggerBase;

namespace {
const Engine::Vector3 up{0, 1, 0};
const Engine::Quaternion unrotated{1, 0, 0, 0};
/// Seconds by which each pause of a serial send is shorter than the one before, down to the shortest.
constexpr float pauseStep = 0.001f;
/// What the debug funding of a level gives of each resource.
constexpr float fundsOnStart = 1000000;
}  // namespace

void PlayerStorage::Describe(Engine::Type<PlayerStorage>& type) {
  type.Base<ResourceStorageBase>()
      .Field("fromStorageSeries", &PlayerStorage::fromStorageSeries)
      .Field("fromStorageParallel", &PlayerStorage::fromStorageParallel)
      .Field("toStorageSeries", &PlayerStorage::toStorageSeries)
      .Field("maxSendWithAnimation", &PlayerStorage::maxSendWithAnimation)
      .Field("seriesSendDelay", &PlayerStorage::seriesSendDelay)
      .Field("resourceSendSeriallyClip", &PlayerStorage::resourceSendSeriallyClip)
      .Field("resourceReceiveClip", &PlayerStorage::resourceReceiveClip)
      .Field("resourceSendStartClip", &PlayerStorage::resourceSendStartClip)
      .Field("_sending", &PlayerStorage::_sending)
      .Field("addFundsOnStart", &PlayerStorage::addFundsOnStart)
      .Inject(&PlayerStorage::_soundManager)
      .Action("Debug_AddResources", &PlayerStorage::Debug_AddResources);
}

// The float constant 1000000 converts to int exactly, so the cast loses nothing.
void PlayerStorage::OnStart() {
  if (addFundsOnStart) Debug_AddResources(static_cast<int>(fundsOnStart));
}

// _unitsInAir is left alone, so a flight that completes later still finds its record in Land and
// is debited and delivered. The ids cleared here are not handed out again, because _nextId only
// grows.
void PlayerStorage::OnDisable() {
  // The routines end with the object's deactivation; nothing of theirs may stay counted as running.
  _serialSends.clear();
  _sending.SetValue(false);
}

// Goes through the virtual GainResource, so the receive sound and whatever a derived storage adds
// to a gain happen for each resource too.
void PlayerStorage::Debug_AddResources(int amount) {
  const auto resources = possibleResources;  // a listener may change the list
  for (const auto& resource : resources) {
    if (resource) GainResource(*resource, static_cast<float>(amount));
  }
}

void PlayerStorage::GainResource(ResourceData& resourceData, float value) {
  ResourceStorageBase::GainResource(resourceData, value);
  PlaySound(resourceReceiveClip, GetTransform().Position(), 0.5f, App().GetRandom().Range(0.8f, 1.2f));
  // The amount is read back after the base gain, so listeners get the new total and not the gain.
  // A gain of 0.95 raises the event, as it is 0.05 away from 1; a gain of 5 does not.
  if (std::abs(value - 1) < 0.1f) OnGainUnit.Raise(resourceData, _resources.Amount(resourceData));
}

// Incoming units are not entered in _unitsInAir, so they count neither as spoken for nor as being
// sent. The callback may run after the storage or the resource has gone, hence the references that
// are tested on landing: onComplete still runs then, and only the gain is skipped.
void PlayerStorage::GetResourceFromTarget(ResourceData& resourceData, const Engine::Vector3& sourcePos, float value,
                                          std::function<void()> onComplete) {
  Engine::SceneObject& unit =
      App().Instantiate(resourceData.unitPreviewObject->Root(), GetTransform().Position() + up, unrotated);
  toStorageSeries->DoAnimation(
      sourcePos, GetTransform(), GetReceiveOffset(), unit,
      [self = Engine::Ref<PlayerStorage>(this), resource = Engine::Ref<ResourceData>(resourceData), value,
       onComplete = std::move(onComplete)] {
        if (onComplete) onComplete();
        if (self && resource) self->GainResource(*resource, value);
      });
}

// Asks about the whole held amount, including what is already in the air. It can therefore be true
// while a serial send, which subtracts those units, finds nothing more to send.
bool PlayerStorage::CanSendResourceToTarget(ResourceTriggerBase& resourceTrigger) const {
  const auto& resource = resourceTrigger.RequiredResource();
  if (!resource) return false;
  const std::optional<float> held = _resources.Find(*resource);
  return held && resourceTrigger.GetAmountToReceive(*held) > 0;
}

void PlayerStorage::SendResourceToTargetSerially(ResourceTriggerBase& resourceTrigger) {
  const Engine::Ref<ResourceData> resource = resourceTrigger.RequiredResource();
  if (!resource || !_resources.Contains(*resource)) return;
  // What has left or will leave is neither held any more nor still owed to its trigger.
  const float available = std::max(_resources.Amount(*resource) - WorthSpokenFor(*resource, nullptr), 0.0f);
  // The trigger is asked as if the units on their way to it were still available, and those are
  // then subtracted from its answer. With 10 held, 3 owed to this trigger and 2 to another,
  // available is 5 and the trigger is asked about 8. If it takes all 8, 5 more are sent; if it
  // takes 4, only 1 more. A fraction is dropped by the floor, and an answer below owed gives 0.
  const float owed = WorthSpokenFor(*resource, &resourceTrigger);
  const int amount =
      std::max(static_cast<int>(std::floor(resourceTrigger.GetAmountToReceive(available + owed) - owed)), 0);
  SerialSend send{_nextId++, resource, resourceTrigger, amount, 1};
  // With a limit of 20, an amount of 50 flies as 20 units worth 2.5 each, while an amount of 5
  // flies as 5 units worth 1.
  if (amount > maxSendWithAnimation) {
    send.unitsLeft = maxSendWithAnimation;
    send.worth = static_cast<float>(amount) / static_cast<float>(maxSendWithAnimation);
  }
  // The record goes in before the routine starts, because SendSerially finds its work only by
  // looking up the id. An amount of 0 is recorded as well; its loop never runs, and EndSend
  // removes it.
  _serialSends.push_back(send);
  _sending.SetValue(true);
  StartRoutine(SendSerially(send.id));
}

Engine::Routine PlayerStorage::SendSerially(std::uint64_t sendId) {
  float pause = seriesSendDelay.y;
  // The send is looked up afresh on each pass, since other sends may be added or ended during the
  // pause and move the vector's elements. A null result means that the record was cleared
  // meanwhile, as OnDisable does.
  for (SerialSend* send = FindSend(sendId); send != nullptr && send->unitsLeft > 0; send = FindSend(sendId)) {
    // Starting from y = 0.1 with x = 0.05, the pauses are 0.099, 0.098 and so on, down to 0.05.
    // With both at 0 the pause stays 0.
    pause = std::max(pause - pauseStep, seriesSendDelay.x);
    if (send->stopRequested || !send->resource || !send->target) break;
    ResourceData& resource = *send->resource;
    ResourceTriggerBase& target = *send->target;
    // Worth is copied because send is last used at the decrement below; a later call that changed
    // _serialSends would leave the pointer dangling.
    const float worth = send->worth;
    --send->unitsLeft;  // from here on it is spoken for as a unit in the air
    PlayDepartureSound();
    // Called once per unit, since an override may take a unit off a visible stack here. The one
    // result serves both as the spawn position and as the start of the flight.
    const Engine::Vector3 start = GetSourcePosition(resource);
    std::uint64_t unitId = 0;
    Engine::SceneObject& unit = LaunchUnit(resource, start, target, worth, true, unitId);
    fromStorageSeries->DoAnimation(start, target.GetTransform(), unit, Landing(unit, unitId, {}));
    co_await Engine::WaitSeconds{pause};
  }
  // Reached when all units have left, when a stop was requested and when the resource or target
  // has gone, so the record does not outlive its routine.
  EndSend(sendId);
}

// The pointer leads into _serialSends and holds only until that vector next changes.
PlayerStorage::SerialSend* PlayerStorage::FindSend(std::uint64_t sendId) {
  const auto found =
      std::find_if(_serialSends.begin(), _serialSends.end(), [&](const SerialSend& send) { return send.id == sendId; });
  return found == _serialSends.end() ? nullptr : &*found;
}

// _sending stays true as long as another send is still recorded.
void PlayerStorage::EndSend(std::uint64_t sendId) {
  std::erase_if(_serialSends, [&](const SerialSend& send) { return send.id == sendId; });
  _sending.SetValue(!_serialSends.empty());
}

// Sends are marked here, not erased: each routine sees the mark when its current pause ends and
// removes its own record, so Sending can stay true until then. WorthSpokenFor ignores a marked
// send at once, which frees its unsent units for a new send straight away.
void PlayerStorage::StopResourceToTargetSerially() {
  for (SerialSend& send : _serialSends) send.stopRequested = true;
}

// Records of units destroyed in flight stay in the list until the next LaunchUnit prunes them, so
// they are filtered out of the count here.
bool PlayerStorage::IsSendingSerially() const {
  const auto inAir = std::count_if(_unitsInAir.begin(), _unitsInAir.end(), [](const UnitInAir& flying) {
    return flying.serial && flying.unit && !flying.unit->IsDestroying();
  });
  if (_sending.Value() || inAir > 0) {
    Engine::Log::Info("IsSendingSerially");
    return true;
  }
  Engine::Log::Info("Is not SendingSerially: _sendingAmountSerially: {}", inAir);
  return false;
}

void PlayerStorage::SendResourceToTargetInstant(ResourceTriggerBase& resourceTrigger,
                                                const std::function<void()>& onComplete) {
  PlayDepartureSound();
  const Engine::Ref<ResourceData> resource = resourceTrigger.RequiredResource();
  if (!resource) return;
  const std::optional<float> held = _resources.Find(*resource);
  if (!held) return;
  const float amount = resourceTrigger.GetAmountToReceive(*held);
  // The negated comparison also returns for NaN, which a test for amount <= 0 would let through to
  // the cast.
  if (!(amount > 0)) return;
  // An amount of 2.3 becomes three units, each worth 1.
  const int units = static_cast<int>(std::ceil(amount));
  for (int i = 0; i < units; ++i) {
    std::uint64_t unitId = 0;
    Engine::SceneObject& unit =
        LaunchUnit(*resource, GetTransform().Position() + up, resourceTrigger, 1, false, unitId);
    fromStorageParallel->DoAnimation(GetSourcePosition(*resource), resourceTrigger.ReceiveRoot(), unit,
                                     Landing(unit, unitId, onComplete));
  }
}

void PlayerStorage::ReduceResourceBy(ResourceData& requiredResource, float reduceBy) {
  _resources.Set(requiredResource, std::max(_resources.Amount(requiredResource) - reduceBy, 0.0f));
  // Comes after the change, because an override of the event reads the new amounts from the table.
  ResourceUpdateEvent();
}

Engine::Vector3 PlayerStorage::GetSourcePosition(ResourceData&) { return GetTransform().Position() + up; }

Engine::Vector3 PlayerStorage::GetReceiveOffset() { return {0, 0, 0}; }

Engine::SceneObject& PlayerStorage::LaunchUnit(ResourceData& resource, const Engine::Vector3& position,
                                               ResourceTriggerBase& target, float worth, bool serial,
                                               std::uint64_t& id) {
  // A unit destroyed before its flight ends may never reach Land, so its record is dropped here to
  // keep the list from growing.
  std::erase_if(_unitsInAir, [](const UnitInAir& flying) { return !flying.unit || flying.unit->IsDestroying(); });
  Engine::SceneObject& unit = App().Instantiate(resource.unitPreviewObject->Root(), position, unrotated);
  // Units and serial sends draw from the same counter, so an id is unique across both lists.
  id = _nextId++;
  _unitsInAir.push_back({id, unit, resource, target, worth, serial});
  return unit;
}

// The callback carries the id and not a pointer to the record, as _unitsInAir may be rearranged
// during the flight. The reference to the unit is there for the case where the storage has gone
// and its list with it; onComplete does not run then.
std::function<void()> PlayerStorage::Landing(Engine::SceneObject& unit, std::uint64_t unitId,
                                             std::function<void()> onComplete) {
  return [self = Engine::Ref<PlayerStorage>(this), unit = Engine::Ref<Engine::SceneObject>(unit), unitId,
          onComplete = std::move(onComplete)] {
    if (!self) {
      // The storage has gone: nobody takes or gives the unit's worth, but the unit is still removed.
      if (unit && !unit->IsDestroying()) unit->GetScene().App().Destroy(*unit);
      return;
    }
    self->LandUnit(unitId, onComplete);
  };
}

// The record is erased before anything else happens, so a second landing with the same id returns
// false and nothing is debited twice. It also returns false when the resource or the trigger has
// gone: the unit is still destroyed, but its worth stays in the storage.
bool PlayerStorage::Land(std::uint64_t unitId, UnitInAir& landed) {
  const auto found = std::find_if(_unitsInAir.begin(), _unitsInAir.end(),
                                  [&](const UnitInAir& flying) { return flying.id == unitId; });
  if (found == _unitsInAir.end()) return false;
  // Moved out first, because the erase invalidates found.
  landed = std::move(*found);
  _unitsInAir.erase(found);
  if (landed.unit && !landed.unit->IsDestroying()) App().Destroy(*landed.unit);
  return landed.resource && landed.target;
}

void PlayerStorage::LandUnit(std::uint64_t unitId, const std::function<void()>& onComplete) {
  UnitInAir landed{};
  if (!Land(unitId, landed)) return;
  ResourceData& resource = *landed.resource;
  if (landed.serial) {
    _resources.Add(resource, -landed.worth);
  } else {
    // Instant units are rounded up to whole ones, so the last may be worth more than is left: 2.3
    // goes to 1.3, to 0.3 and then to 0 instead of -0.7.
    _resources.Set(resource, std::max(_resources.Amount(resource) - landed.worth, 0.0f));
  }
  // The storage's own update runs before the trigger is told, so whatever the trigger does in
  // response sees the amount already reduced.
  ResourceUpdateEvent();
  ResourceTriggerBase& target = *landed.target;
  if (const Engine::Ref<ResourceData> required = target.RequiredResource()) {
    Engine::Guarded(target, [&] { target.ReceiveResource(*required, landed.worth); });
  }
  // The target is tested again, since receiving the resource may have destroyed it.
  if (landed.serial && landed.target) {
    PlaySound(resourceSendSeriallyClip, landed.target->GetTransform().Position(), 1,
              App().GetRandom().Range(0.8f, 1.2f));
  }
  if (onComplete) onComplete();
}

float PlayerStorage::WorthSpokenFor(const ResourceData& resource, const ResourceTriggerBase* target) const {
  float worth = 0;
  for (const UnitInAir& flying : _unitsInAir) {
    if (!flying.unit || flying.unit->IsDestroying() || flying.resource.Get() != &resource) continue;
    if (target != nullptr && flying.target.Get() != target) continue;
    worth += flying.worth;
  }
  for (const SerialSend& send : _serialSends) {
    // A stopped send flies nothing more.
    if (send.stopRequested || send.resource.Get() != &resource) continue;
    if (target != nullptr && send.target.Get() != target) continue;
    worth += static_cast<float>(send.unitsLeft) * send.worth;
  }
  return worth;
}

void PlayerStorage::PlayDepartureSound() {
  // The pitch is drawn before the volume, so that a seeded run sounds as it always has.
  Engine::Random& random = App().GetRandom();
  const float pitch = random.Range(0.9f, 1.1f);
  const float volume = random.Range(0.9f, 1.1f);
  PlaySound(resourceSendStartClip, GetTransform().Position(), volume, pitch);
}

void PlayerStorage::PlaySound(const Engine::Ref<Engine::AudioClip>& clip, const Engine::Vector3& position, float volume,
                              float pitch) {
  _soundManager->Spawn(clip, position, volume, pitch);
}

}  // namespace ArcadeIdle::Player
