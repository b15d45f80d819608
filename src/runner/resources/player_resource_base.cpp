/*
 * Gathers the sensors below a player once, at its start, and passes Init and Stop on to them; the
 * gains and drops they report do nothing here until a derived class overrides them.
 */
#include "runner/resources/player_resource_base.h"

#include "engine/scene/scene_object.h"
#include "runner/resources/resource_drop.h"
#include "runner/resources/resource_sensor_base.h"

namespace Ostwick::Runner {

void PlayerResourceBase::Describe(Engine::Type<PlayerResourceBase>& type) {
  type.Action("Init", &PlayerResourceBase::Init).Action("Stop", &PlayerResourceBase::Stop);
}

void PlayerResourceBase::OnStart() {
  _resourceSensors.clear();
  for (ResourceSensorBase* sensor : GetSceneObject().GetComponentsInChildren<ResourceSensorBase>(true)) {
    _resourceSensors.emplace_back(sensor);
  }
  Init();
}

void PlayerResourceBase::Init() {
  for (const auto& sensor : _resourceSensors) {
    // The list is not gathered again, so an entry may have become empty since the start.
    if (sensor) sensor->Init(*this);
  }
}

void PlayerResourceBase::Stop() {
  for (const auto& sensor : _resourceSensors) {
    if (sensor) sensor->Stop();
  }
}

void PlayerResourceBase::GainResource(const ResourceGain&) {}

// The two-argument call is virtual, so a variant overrides only that one.
void PlayerResourceBase::DropResource(const ResourceDrop& drop) { DropResource(drop, drop.Drop()); }

void PlayerResourceBase::DropResource(const ResourceDrop&, float) {}

}  // namespace Ostwick::Runner
