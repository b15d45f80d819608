/*
 * Ties the start of analytics to the scene loader's announcement. Each load start first
 * initialises analytics, then starts a timer, and the timer's end decides how the held operation
 * is released: at once after a failure, otherwise when the initializer reports true.
 */
#include "framework/bootstrap/analytics_initializer_wrapper.h"

#include <exception>

#include "engine/core/log.h"
#include "framework/analytics/user_id_manager.h"
#include "modules/reactive/timers.h"

namespace Vexmoor::Analytics::Bootstrap {

void AnalyticsInitializerWrapper::OnStart() {
  // Load starts are not replayed, so this subscription has to be in place before the loader
  // announces one.
  _sceneLoader->OnSceneLoadStarted().Subscribe(
      *this, [this](const Lite::Bootstrap::SceneLoadStart& start) { LoadStarted(start); });
}

void AnalyticsInitializerWrapper::InitializeSDKs(bool consentGiven) {
  UserIdManager userIdManager(App());
  _analyticsInitializer->InitializeSDKs(consentGiven, userIdManager.GetUserId());
}

void AnalyticsInitializerWrapper::LoadStarted(const Lite::Bootstrap::SceneLoadStart& start) {
  bool failed = false;
  try {
    InitializeSDKs(true);
  } catch (const std::exception& error) {
    // Analytics that cannot start do not keep the level from showing.
    Engine::Log::Exception("{}: {}", DebugName(), error.what());
    // After a throw the initialized flag may never turn true, so the timer must not wait for it.
    failed = true;
  }
  // Without an operation there is no scene to release, but analytics have been attempted by now
  // all the same.
  if (!start.operation) return;
  Reactive::Timer(start.waitSeconds).Subscribe(*this, [this, operation = start.operation, failed] {
    if (failed) {
      operation->SetAllowSceneActivation(true);
      return;
    }
    // The current value is told on subscription, so an initializer that is already done releases
    // the scene right here.
    _analyticsInitializer->Initialized()
        .Where([](bool initialized) { return initialized; })
        .First()
        .Subscribe(*this, [operation] { operation->SetAllowSceneActivation(true); });
  });
}

}  // namespace Vexmoor::Analytics::Bootstrap
