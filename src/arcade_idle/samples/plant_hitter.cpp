#include "arcade_idle/samples/plant_hitter.h"

#include <cmath>

#include "arcade_idle/player/player_sensor_resource.h"
#include "arcade_idle/resource/resource_growable.h"
#include "engine/core/math.h"
#include "engine/scene/transform.h"

namespace ArcadeIdle::Samples {

namespace {
/// Seconds of one swing, and its angle forward at the middle, in degrees.
constexpr float swingDuration = 0.25f;
constexpr float swingAngle = 70;
}  // namespace

void PlantHitter::Describe(Engine::Type<PlantHitter>& type) {
  type.Field("sensor", &PlantHitter::sensor)
      .Field("hitsPerSecond", &PlantHitter::hitsPerSecond)
      .Field("force", &PlantHitter::force)
      .Field("swing", &PlantHitter::swing);
}

void PlantHitter::OnFrame() {
  const float dt = DeltaTime();
  if (_swinging > 0) {
    _swinging = std::max(0.0f, _swinging - dt);
    const float angle = swingAngle * std::sin(Engine::Math::Pi * (1 - _swinging / swingDuration));
    if (swing) swing->GetTransform().SetLocalRotation(_swingRest * Engine::Math::AngleAxis(angle, {1, 0, 0}));
  }
  // The wait runs on while nothing is in reach, so a plant that swaps its visual (and so leaves the sensor's list
  // for a moment) is not hit again before its time.
  _wait -= dt;
  Engine::Ref<Resource::ResourceGrowable> plant = Target();
  if (!plant) {
    _wait = std::max(_wait, 0.0f);
    return;
  }
  if (_wait > 0) return;
  _wait += hitsPerSecond > 0 ? 1 / hitsPerSecond : 1;
  plant->Interact(force);
  Swing();
  if (plant) onHit.Raise(*plant);
}

Engine::Ref<Resource::ResourceGrowable> PlantHitter::Target() const {
  if (!sensor) return {};
  for (const Engine::Ref<Resource::ResourceGrowable>& plant : sensor->ResourcesNearby()) {
    if (plant && plant->HasRemaining()) return plant;
  }
  return {};
}

void PlantHitter::Swing() {
  if (!swing) return;
  if (!_restTaken) {
    _swingRest = swing->GetTransform().LocalRotation();
    _restTaken = true;
  }
  _swinging = swingDuration;
}

}  // namespace ArcadeIdle::Samples
