/*
 * Parts the listed layer pairs in the shared PhysicsSettings on creation and joins them again on
 * destruction. It undoes only what it did itself, so pairs that were ignored before it came stay
 * ignored.
 */
#include "engine/physics/physics_layer_rules.h"

#include "engine/core/log.h"
#include "engine/physics/physics_settings.h"
#include "engine/scene/application.h"
#include "engine/scene/field_codecs.h"

namespace Engine {

void PhysicsLayerRules::Describe(Type<PhysicsLayerRules>& type) {
  type.Field("ignoredPairs", &PhysicsLayerRules::ignoredPairs);
}

void PhysicsLayerRules::OnCreate() {
  PhysicsSettings& settings = App().Service<PhysicsSettings>();
  for (const glm::ivec2& pair : ignoredPairs) {
    if (pair.x < 0 || pair.y < 0 || pair.x >= PhysicsSettings::LayerCount || pair.y >= PhysicsSettings::LayerCount) {
      Log::Error("{}: ignoredPairs: [{}, {}] is not a pair of layers from 0 to {}", DebugName(), pair.x, pair.y,
                 PhysicsSettings::LayerCount - 1);
      continue;
    }
    // A pair that is already parted is not recorded, or OnDestroy would join what this component
    // never parted. Listing [3, 5] and then [5, 3] records one pair.
    if (!settings.LayersMeet(pair.x, pair.y)) continue;
    settings.IgnoreLayerCollision(pair.x, pair.y);
    _parted.push_back(pair);
  }
}

void PhysicsLayerRules::OnDestroy() {
  PhysicsSettings& settings = App().Service<PhysicsSettings>();
  for (const glm::ivec2& pair : _parted) settings.IgnoreLayerCollision(pair.x, pair.y, false);
  _parted.clear();
}

}  // namespace Engine
