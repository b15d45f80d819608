/*
 * Ties the service components, which live in four namespaces, to the names they are registered
 * under. The names leave the namespace out, so two services with the same class name in different
 * namespaces would ask for the same entry.
 */
#include "arcade_idle/services/register_services_types.h"

#include "arcade_idle/services/auto_hide_after.h"
#include "arcade_idle/services/culling_group_manager.h"
#include "arcade_idle/services/food_converter.h"
#include "arcade_idle/services/force_sibling_index.h"
#include "arcade_idle/services/interruption_manager.h"
#include "arcade_idle/services/look_at_cam.h"
#include "arcade_idle/services/no_internet_blocker.h"
#include "arcade_idle/services/player_interaction_button.h"
#include "arcade_idle/services/sound_haptic_manager.h"

namespace ArcadeIdle::Services {

void RegisterTypes(Engine::TypeRegistry& types) {
  types.Register<Global::NoInternetBlocker>("NoInternetBlocker");
  types.Register<Global::InterruptionManager>("InterruptionManager");
  types.Register<Global::CullingGroupManager>("CullingGroupManager");
  types.Register<General::SoundHapticManager>("SoundHapticManager");
  types.Register<General::LookAtCam>("LookAtCam");
  types.Register<UI::AutoHideAfter>("AutoHideAfter");
  types.Register<Helpers::PlayerInteractionButton>("PlayerInteractionButton");
  // Adds no behaviour to its base, but needs its own entry to be found under this name; the base
  // converter is not registered here.
  types.Register<Global::FoodConverter>("FoodConverter");
  types.Register<Helpers::ForceSiblingIndex>("ForceSiblingIndex");
}

}  // namespace ArcadeIdle::Services
