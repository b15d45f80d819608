/*
 * An entry starts the storage's instant send and locks the converter. Landed units lead through
 * ResourcesReceived, and the machine's processing if there is one, to SendConvertedResources,
 * which unlocks it, works out what arrived from the drop in the remaining amount, and flies the
 * result to the storage that entered last. The storage gains each unit when its flight ends.
 */
#include "arcade_idle/trigger/resource_trigger_converter.h"

#include <algorithm>

#include "arcade_idle/player/player_storage.h"
#include "engine/scene/application.h"
#include "engine/scene/transform.h"

namespace ArcadeIdle::Trigger {

namespace {
/// The most units one conversion flies back; more share their worth.
constexpr float maxUnitsBack = 10;
}  // namespace

void ResourceTriggerConverter::Describe(Engine::Type<ResourceTriggerConverter>& type) {
  type.Base<ResourceTriggerBase>()
      .Field("moveAnimation", &ResourceTriggerConverter::moveAnimation)
      .Field("convertTo", &ResourceTriggerConverter::convertTo)
      .Field("machineAnimation", &ResourceTriggerConverter::machineAnimation);
}

void ResourceTriggerConverter::OnPlayerEnter(Player::PlayerStorage& playerStorage) {
  // Not marked inside, so the sensor offers the entry again once the conversion has ended.
  if (_isConverting) return;
  ResourceTriggerBase::OnPlayerEnter(playerStorage);
  // An entry with nothing to send leaves the flag clear, so it does not block the next one.
  if (playerStorage.CanSendResourceToTarget(*this)) {
    _isConverting = true;
    // The callback holds a Ref and tests it, since the converter may be gone by the time units
    // land.
    playerStorage.SendResourceToTargetInstant(*this, [self = Engine::Ref<ResourceTriggerConverter>(this)] {
      if (self) self->ResourcesReceived();
    });
    if (machineAnimation) machineAnimation->InputAnimation({});
  }
  _playerStorage = playerStorage;
}

void ResourceTriggerConverter::ResourcesReceived() {
  // Without a machine there is no processing to wait for.
  if (!machineAnimation) {
    SendConvertedResources();
    return;
  }
  machineAnimation->ProcessAnimation([self = Engine::Ref<ResourceTriggerConverter>(this)] {
    if (self) self->SendConvertedResources();
  });
}

void ResourceTriggerConverter::SendConvertedResources() {
  _isConverting = false;
  if (machineAnimation) machineAnimation->OutputAnimation({});
  const float arrived = RequiredAmount() - CurrentRequiredAmount();
  // Restoring the full requirement makes the next conversion count new arrivals only; it must
  // follow the reading of arrived.
  StoreCurrentRequiredAmount(RequiredAmount());
  // 25 arrived become 10 units worth 2.5 each; 4 arrived become 4 units worth 1 each.
  const float worth = arrived > maxUnitsBack ? arrived / maxUnitsBack : 1;
  const float units = std::min(arrived, maxUnitsBack);
  const Engine::Vector3 from = GetTransform().Position();
  for (int i = 0; static_cast<float>(i) < units; ++i) {
    Engine::SceneObject& unit = App().Instantiate(convertTo->unitPreviewObject->Root(), from + Engine::Vector3(0, 1, 0),
                                                  Engine::Math::Identity());
    Player::PlayerStorage& storage = *_playerStorage;
    moveAnimation->DoAnimation(from, storage.GetTransform(), storage.GetReceiveOffset(), unit,
                               [storage = _playerStorage, resource = convertTo, worth] {
                                 // Checked on landing, because either object may have gone during
                                 // the flight.
                                 if (storage && resource) storage->GainResource(*resource, worth);
                               });
  }
  onConversionComplete.Raise();
}

}  // namespace ArcadeIdle::Trigger
