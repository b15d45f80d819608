/*
 * Progress is held as the amount still missing. Init sets it to the full total, SetEntity rebuilds
 * it from a stored submitted amount, and ReceiveResource lowers it; GetEntity converts it back for
 * storing. A delivery runs TriggerSatisfied first, if less than 1 is left, and then
 * PostReceiveResource, both of which derived triggers can override.
 */
#include "arcade_idle/trigger/resource_trigger_base.h"

#include "engine/core/log.h"
#include "engine/scene/scene_object.h"
#include "modules/tween/tweens.h"

namespace ArcadeIdle::Trigger {

namespace {
/// Seconds of each half of the punch.
constexpr float punchHalf = 0.15f;
constexpr float punchScale = 1.2f;
}  // namespace

void ResourceTriggerBase::Describe(Engine::Type<ResourceTriggerBase>& type) {
  type.Base<TriggerBase>()
      .Field("initiateAutomatically", &ResourceTriggerBase::initiateAutomatically)
      .Field("receiveRoot", &ResourceTriggerBase::receiveRoot)
      .Field("animationRoot", &ResourceTriggerBase::animationRoot)
      .Field("requiredResource", &ResourceTriggerBase::requiredResource)
      .Field("requiredAmount", &ResourceTriggerBase::requiredAmount)
      .Action("Editor_SetRequiredAmount", &ResourceTriggerBase::Editor_SetRequiredAmount);
}

void ResourceTriggerBase::OnLoaded() {
  if (!receiveRoot) receiveRoot = GetSceneObject();
  // Comes second because it falls back on the receiveRoot just filled in.
  if (!animationRoot) animationRoot = receiveRoot;
}

void ResourceTriggerBase::OnStart() {
  // A state restored earlier through SetEntity must survive the start; Init would put the full
  // requirement back.
  if (initiateAutomatically && !_loadedValues) Init();
  _animationScale = animationRoot->GetTransform().LocalScale();
}

void ResourceTriggerBase::SetRequiredAmount(float amount) {
  requiredAmount = amount;
  UpdateView();
}

void ResourceTriggerBase::SetCurrentRequiredAmount(float amount) {
  _currentRequiredAmount = amount;
  UpdateView();
}

void ResourceTriggerBase::TriggerSatisfied() { onTriggerSatisfied.Raise(); }

void ResourceTriggerBase::Init() {
  _currentRequiredAmount = requiredAmount;
  UpdateView();
}

void ResourceTriggerBase::SetEntity(TriggerEntity entity) {
  _triggerEntity = entity;
  _loadedValues = true;
  _currentRequiredAmount = requiredAmount - entity.submittedAmount;
  UpdateView();
  // A separate event lets listeners tell a restored completion from one reached by a delivery.
  // With 10 required and 9.5 submitted, 0.5 is left and it is raised.
  if (_currentRequiredAmount < 1) OnPreviouslySatisfied.Raise();
}

TriggerEntity ResourceTriggerBase::GetEntity() {
  _triggerEntity.submittedAmount = requiredAmount - _currentRequiredAmount;
  return _triggerEntity;
}

void ResourceTriggerBase::ReceiveResource(const Resource::ResourceData& resource, float amount) {
  // Compares identity, so another ResourceData object with equal contents is still the wrong one.
  if (&resource != requiredResource.Get()) Engine::Log::Error("Trying to send wrong resource to the trigger");
  _currentRequiredAmount -= amount;
  // An override may reset the remaining amount here, so PostReceiveResource can see the value
  // after the reset.
  if (_currentRequiredAmount < 1) TriggerSatisfied();
  PostReceiveResource(resource, amount);
}

float ResourceTriggerBase::GetAmountToReceive(float max) {
  return max <= _currentRequiredAmount ? max : _currentRequiredAmount;
}

void ResourceTriggerBase::PostReceiveResource(const Resource::ResourceData&, float) {
  OnResourceDrop.Raise();
  _punch.Kill();
  Engine::SceneObject& model = *animationRoot;
  const Engine::Vector3 scale = _animationScale;
  // Starting from the resting scale keeps quick deliveries from adding up: a punch cut off at 1.1
  // still peaks at 1.2, not 1.32.
  model.GetTransform().SetLocalScale(scale);
  _punch = Tweening::Scale(model, scale * punchScale, punchHalf)
               .SetEase(Tweening::Ease::OutBounce)
               .SetOwner(*this)
               .OnComplete([this, scale] {
                 // Stored in _punch too, so the next delivery can also kill the shrinking half.
                 _punch = Tweening::Scale(*animationRoot, scale, punchHalf).SetEase(Tweening::Ease::OutBounce);
               });
}

void ResourceTriggerBase::UpdateRequired(float totalRequired) {
  requiredAmount = totalRequired;
  // Counts from the stored state, which SetEntity and GetEntity write: a new total of 20 with 5
  // stored leaves 15.
  _currentRequiredAmount = totalRequired - _triggerEntity.submittedAmount;
  UpdateView();
}

void ResourceTriggerBase::Editor_SetRequiredAmount(float) {}

}  // namespace ArcadeIdle::Trigger
