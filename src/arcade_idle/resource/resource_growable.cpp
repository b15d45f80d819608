/*
 * Runs a plant through its cutting cycle. Interact turns the force of a hit into units and a share
 * of growth, ReduceBy takes that share off, and SetGrowth rebuilds the visual under the plant's
 * object. After that come the hit signal and the feedback, so both work with the growth already
 * lowered. A hit that uses the plant up raises the completion event inside ReduceBy, before the
 * signal is fired.
 */
#include "arcade_idle/resource/resource_growable.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "arcade_idle/player/player_storage.h"
#include "arcade_idle/resource/plant_resource_data.h"
#include "arcade_idle/signals/resource_signals.h"
#include "engine/scene/application.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "modules/injection/signal_bus.h"
#include "modules/tween/tweens.h"
#include "shell/floating/floating_image_text_spawner.h"
#include "shell/sounds/sound_manager.h"

namespace ArcadeIdle::Resource {

using Engine::Vector3;

void ResourceGrowable::Describe(Engine::Type<ResourceGrowable>& type) {
  type.Base<ResourceBase>()
      .Field("meshHeight", &ResourceGrowable::meshHeight)
      .Field("variation", &ResourceGrowable::variation)
      .Inject(&ResourceGrowable::_playerStorage)
      .Inject(&ResourceGrowable::_signalBus)
      .Inject(&ResourceGrowable::_floatingImageText)
      .Inject(&ResourceGrowable::_soundManager);
}

// Growth is 0 until this runs, so HasRemaining is false on a plant that has not started yet.
void ResourceGrowable::OnStart() { SetGrowth(1, false); }

PlantResourceData& ResourceGrowable::GetPlantResourceData() const {
  // The cast also gives null when no data is set, so that case ends in the same exception.
  auto* plant = dynamic_cast<PlantResourceData*>(resourceData.Get());
  if (plant == nullptr) throw std::logic_error(DebugName() + ": the resource data is not a PlantResourceData");
  return *plant;
}

void ResourceGrowable::GrowBy(float factor) { SetGrowth(std::clamp(_currentGrowth + factor, 0.0f, 1.0f), false); }

void ResourceGrowable::ReduceBy(float factor) {
  // May pass a negative growth; SetGrowth clamps it.
  SetGrowth(_currentGrowth - factor, false);
  if (_currentGrowth <= 0.01f) {
    // Snaps a tiny remainder, such as one left by float rounding, to exactly 0, so HasRemaining is
    // already false when the completion handlers run.
    SetGrowth(0, false);
    ResourceComplete();
  }
}

void ResourceGrowable::ResourceComplete() { OnResourceComplete.Raise(*this); }

void ResourceGrowable::SetGrowth(float growth, bool withAnimation) {
  _currentGrowth = std::clamp(growth, 0.0f, 1.0f);
  Engine::Application& app = App();
  // Every child goes, not just the old visual, so nothing else can be kept under the plant's
  // object. This comes before the null check below, so a growth without a visual leaves the plant
  // bare.
  for (Engine::SceneObject* child : GetSceneObject().Children()) app.Destroy(*child);
  const Engine::Ref<Engine::Template> visual = GetPlantResourceData().GetVisual(_currentGrowth, variation);
  if (!visual) return;
  Engine::Transform& transform = GetTransform();
  Engine::SceneObject& copy =
      app.Instantiate(visual->Root(), transform.Position(), transform.Rotation(), &GetSceneObject());
  if (withAnimation) {
    Engine::Transform& placed = copy.GetTransform();
    // Read before the copy is lowered, because the tween has to end at this height.
    const float grownY = placed.LocalPosition().y;
    placed.SetLocalPosition(placed.LocalPosition() - Vector3(0, 2, 0));
    Tweening::MoveLocalY(copy, grownY, 0.5f).SetEase(Tweening::Ease::OutSine);
  }
}

void ResourceGrowable::Interact(float force) {
  if (!_canHit) return;
  const PlantResourceData& plant = GetPlantResourceData();
  const float unitsGained = static_cast<float>(plant.unitReductionPerHit) * force;
  // With unitReductionPerHit 5, force 2 and unitsPerResource 20, a hit gains 10 units and takes
  // 0.5 off the growth.
  ReduceBy(unitsGained / static_cast<float>(plant.unitsPerResource));
  _signalBus->Fire(Signals::ResourceSignals::ResourceHitSignal{this, GetTransform().Position(), unitsGained});
  InteractVisual(unitsGained);
  _canHit = false;
  // The pause belongs to the plant's object, not to this component, so a plant hidden meanwhile (its tile offering
  // the trigger) does not stay closed to hits once shown again.
  App().GetScheduler().After(GetSceneObject(), HitPause, [self = Engine::Ref<ResourceGrowable>(this)] {
    if (self) self->_canHit = true;
  });
}

void ResourceGrowable::InteractVisual(float unitsGained) {
  Engine::Random& random = App().GetRandom();
  PlantResourceData& plant = GetPlantResourceData();
  const Vector3 position = GetTransform().Position();
  // The number is rounded up, so 2.5 units gained show as 3.
  _floatingImageText->Spawn(position + Vector3(0, 1, 0) * (3 + random.Range(0.0f, 2.0f)),
                            std::to_string(static_cast<int>(std::ceil(unitsGained))), plant.unitPreviewSprite);
  _soundManager->Spawn(plant.cutSound, position, 1, random.Range(0.8f, 1.2f));
  // Tests the growth left after the cut: a hit from 0.5 to 0.25 shakes the plant, one from 0.25 to
  // 0 does not.
  if (_currentGrowth > 0.2f) {
    const Vector3 offset(random.Range(-0.15f, 0.15f), random.Range(-0.15f, 0.0f), random.Range(-0.15f, 0.15f));
    // Out and back take 0.2 seconds, less than HitPause, so the shake is over before the next
    // accepted hit reads the position as its resting place.
    Tweening::Move(*this, position + offset, 0.1f).OnComplete([self = Engine::Ref<ResourceGrowable>(this), position] {
      if (self) Tweening::Move(*self, position, 0.1f);
    });
  }
  // Passes 1 whatever unitsGained is; the force changes the growth lost and the number shown, not
  // this amount.
  _playerStorage->GetResourceFromTarget(plant, position, 1);
}

}  // namespace ArcadeIdle::Resource
