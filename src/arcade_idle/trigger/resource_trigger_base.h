#pragma once
/// ResourceTriggerBase: a trigger zone that asks for an amount of one resource. The player's storage flies units of
/// it in; each delivery lowers the remaining amount, punches the trigger's model and asks for a save, and the trigger
/// is satisfied when less than 1 remains.
#include "arcade_idle/resource/resource_data.h"
#include "arcade_idle/trigger/trigger_base.h"
#include "arcade_idle/trigger/trigger_entity.h"
#include "engine/core/event.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "modules/tween/tween.h"

namespace ArcadeIdle::Trigger {

class ResourceTriggerBase : public TriggerBase {
 public:
  static void Describe(Engine::Type<ResourceTriggerBase>& type);

  /// Sets the full requirement when the scene starts, unless a saved state was restored before.
  bool initiateAutomatically = true;
  /// Where incoming units fly to; content that leaves it empty gets the trigger's own object.
  Engine::Ref<Engine::SceneObject> receiveRoot;
  /// The model punched on each delivery; content that leaves it empty gets receiveRoot.
  Engine::Ref<Engine::SceneObject> animationRoot;
  Engine::Ref<Resource::ResourceData> requiredResource;
  /// The total requirement, in units of requiredResource.
  float requiredAmount = 0;

  /// Raised once for each delivery received (one unit, or one parcel of a serial send).
  Engine::Event<> OnResourceDrop;
  /// Raised when a restored state is already satisfied.
  Engine::Event<> OnPreviouslySatisfied;

  const Engine::Ref<Resource::ResourceData>& RequiredResource() const { return requiredResource; }
  Engine::Transform& ReceiveRoot() const { return receiveRoot->GetTransform(); }
  float RequiredAmount() const { return requiredAmount; }
  /// Refreshes the view.
  void SetRequiredAmount(float amount);
  /// The amount still missing.
  float CurrentRequiredAmount() const { return _currentRequiredAmount; }
  /// Refreshes the view.
  void SetCurrentRequiredAmount(float amount);
  /// The amount handed in so far.
  float AvailableAmount() const { return requiredAmount - _currentRequiredAmount; }
  /// The last restored or reported state.
  const TriggerEntity& GetTriggerEntity() const { return _triggerEntity; }

  /// Sets the full requirement and refreshes the view.
  virtual void Init();
  /// Restores the amount handed in; raises OnPreviouslySatisfied when that already satisfies the trigger.
  virtual void SetEntity(TriggerEntity entity);
  /// The amount handed in, kept as the trigger's state.
  TriggerEntity GetEntity();
  /// One delivery of amount units; a resource other than the required one is logged as an error and still counted.
  virtual void ReceiveResource(const Resource::ResourceData& resource, float amount);
  /// How much of max the trigger takes now: at most what remains.
  virtual float GetAmountToReceive(float max);
  /// Sets a new total and keeps the kept amount handed in.
  void UpdateRequired(float totalRequired);
  /// Authoring action; changes nothing.
  void Editor_SetRequiredAmount(float amount);

 protected:
  void OnLoaded() override;
  void OnStart() override;
  /// Raises onTriggerSatisfied.
  void TriggerSatisfied() override;
  /// Raises OnResourceDrop and punches animationRoot.
  virtual void PostReceiveResource(const Resource::ResourceData& resource, float amount);

  /// Sets the remaining amount without refreshing the view.
  void StoreCurrentRequiredAmount(float amount) { _currentRequiredAmount = amount; }

 private:
  float _currentRequiredAmount = 0;
  /// animationRoot's local scale when the scene started.
  Engine::Vector3 _animationScale{1, 1, 1};
  TriggerEntity _triggerEntity;
  bool _loadedValues = false;
  Tweening::Tween _punch;
};

}  // namespace ArcadeIdle::Trigger
