/*
 * Starts the injected initializer with the user id, read through a manager that lives only during
 * OnStart.
 */
#include "framework/samples/boot_init_analytics.h"

#include "framework/analytics/user_id_manager.h"

namespace Vexmoor::Analytics::Samples {

void BootInitAnalytics::OnStart() {
  UserIdManager userIdManager(App());
  _analyticsInitializer->InitializeSDKs(true, userIdManager.GetUserId());
}

}  // namespace Vexmoor::Analytics::Samples
