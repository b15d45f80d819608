/*
 * Entering starts a serial send from the storage and leaving stops it, while each delivery passes
 * through the base class and refreshes the view. On satisfaction the sink can reset its amount,
 * stop the send and hide, in that order. Until Show is called, UpdateView leaves the visual alone.
 */
#include "arcade_idle/trigger/resource_trigger_sink.h"

#include "arcade_idle/player/player_storage.h"
#include "engine/core/log.h"

namespace ArcadeIdle::Trigger {

void ResourceTriggerSink::Describe(Engine::Type<ResourceTriggerSink>& type) {
  type.Base<ResourceTriggerBase>()
      .Field("hideAfterSatisfy", &ResourceTriggerSink::hideAfterSatisfy)
      .Field("resetTrigger", &ResourceTriggerSink::resetTrigger)
      .Field("stopSinkAfterSatisfied", &ResourceTriggerSink::stopSinkAfterSatisfied)
      .Field("visual", &ResourceTriggerSink::visual)
      .Inject(&ResourceTriggerSink::_collider)
      .Inject(&ResourceTriggerSink::_view);
}

void ResourceTriggerSink::OnPlayerEnter(Player::PlayerStorage& playerStorage) {
  ResourceTriggerBase::OnPlayerEnter(playerStorage);
  playerStorage.SendResourceToTargetSerially(*this);
  _playerStorage = playerStorage;
  _view->Focus();
}

void ResourceTriggerSink::OnPlayerExit(Player::PlayerStorage& playerStorage) {
  ResourceTriggerBase::OnPlayerExit(playerStorage);
  playerStorage.StopResourceToTargetSerially();
  _view->Unfocus();
}

void ResourceTriggerSink::TriggerSatisfied() {
  onTriggerSatisfied.Raise();
  Engine::Log::Info("Trigger Satisfied");
  _view->Unfocus();
  // Runs before PostReceiveResource, so the refresh after the final delivery already shows the new
  // round: with a total of 10, 0 left becomes 10.
  if (resetTrigger) SetCurrentRequiredAmount(RequiredAmount());
  // A sink satisfied before any storage entered has no send to stop.
  if (stopSinkAfterSatisfied && _playerStorage) _playerStorage->StopResourceToTargetSerially();
  if (hideAfterSatisfy) {
    _view->Hide();
    // With the collider off, the sink takes no new entries until Show turns it on.
    _collider->SetEnabled(false);
  }
}

void ResourceTriggerSink::PostReceiveResource(const Resource::ResourceData& resource, float amount) {
  ResourceTriggerBase::PostReceiveResource(resource, amount);
  // The base step only raises its event and animates, so the lowered amount reaches the view here.
  UpdateView();
}

void ResourceTriggerSink::UpdateView() {
  OnViewUpdate.Raise();
  _view->UpdateView(*requiredResource, CurrentRequiredAmount(), RequiredAmount());
  // Also covers a restored state, which refreshes the view without going through TriggerSatisfied.
  if (hideAfterSatisfy && CurrentRequiredAmount() < 1) _view->Hide();
  if (_show) visual->SetActive(CurrentRequiredAmount() >= 1);
}

void ResourceTriggerSink::Show() {
  _show = true;
  _collider->SetEnabled(true);
  visual->SetActive(true);
  // Comes last so that a sink with less than 1 remaining has its visual switched off again.
  UpdateView();
}

void ResourceTriggerSink::Hide() {
  // Cleared before UpdateView, which would otherwise reactivate the visual while units are still
  // missing.
  _show = false;
  _collider->SetEnabled(false);
  visual->SetActive(false);
  UpdateView();
}

float ResourceTriggerSink::GetRequiredAmount(float startingRequired, int) const { return startingRequired; }

}  // namespace ArcadeIdle::Trigger
