/*
 * Binds the settings as an existing object obtained through the application, and leaves the
 * wrappers and the manager for the container to make.
 */
#include "framework/bootstrap/analytics_installer.h"

#include "framework/analytics/analytics_manager.h"
#include "framework/services/container_application.h"
#include "modules/injection/container.h"

namespace Vexmoor::Analytics::Bootstrap {

void AnalyticsInstaller::InstallBindings(Injection::Container& container) {
  container.Bind<AnalyticsSettings>().ToInstance(*AnalyticsSettings::Instance(Lite::Utils::ApplicationOf(container)));
  // Each wrapper is bound under its interface, so replacing a service's implementation changes
  // just its line here.
  container.Bind<IGameAnalyticsWrapper>().AsSingle<GameAnalyticsWrapper>();
  container.Bind<IFacebookWrapper>().AsSingle<FacebookWrapper>();
  container.Bind<ITenjinWrapper>().AsSingle<TenjinWrapper>();
  container.Bind<IAppsflyerWrapper>().AsSingle<AppsflyerWrapper>();
  container.Bind<AnalyticsManager>().AsSingle();
}

}  // namespace Vexmoor::Analytics::Bootstrap
