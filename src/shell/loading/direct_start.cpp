#include "shell/loading/direct_start.h"

#include "engine/core/guard.h"
#include "engine/scene/application.h"
#include "framework/analytics/analytics_manager.h"
#include "framework/analytics/user_id_manager.h"
#include "framework/save/save_system.h"
#include "modules/injection/injector.h"

namespace Ostwick {

void PrepareDirectStart(Engine::Application& app) {
  Injection::Container& project = app.Service<Injection::Injector>().ProjectContainer();
  // As on the boot scene's load start: the store's validity is not acted on.
  project.Resolve<Vexmoor::Lite::Utils::ISaveSystem>()->InitSaveData();
  Engine::Ref<Vexmoor::Analytics::AnalyticsManager> analytics = project.Resolve<Vexmoor::Analytics::AnalyticsManager>();
  // Analytics that cannot start do not keep the scene from opening.
  Engine::Guarded(*analytics, [&] {
    Vexmoor::Analytics::UserIdManager userIdManager(app);
    analytics->Initialize(true, userIdManager.GetUserId());
  });
}

}  // namespace Ostwick
