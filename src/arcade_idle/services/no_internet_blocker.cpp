/*
 * Checks write the result into _allowPlay, and its subscription shows or hides the view and takes
 * or gives back the pause. Timer, button and start share CheckConnection, so they cannot disagree
 * on what counts as online.
 */
#include "arcade_idle/services/no_internet_blocker.h"

#include "engine/core/log.h"
#include "engine/scene/application.h"
#include "engine/scene/scene_object.h"
#include "modules/reactive/timers.h"

namespace ArcadeIdle::Global {

void NoInternetBlocker::OnLoaded() {
  if (!view) view = GetSceneObject().GetComponent<Views::View>();
  if (!retryButton) retryButton = GetSceneObject().GetComponentInChildren<Engine::Button>(true);
}

void NoInternetBlocker::OnEnable() {
  if (retryButton) WhileEnabled(retryButton->onClick, &NoInternetBlocker::CheckConnection);
}

void NoInternetBlocker::OnStart() {
  // Elsewhere nothing subscribes to _allowPlay, so a press of the button updates the value but
  // never pauses.
  if (App().Device().GetPlatform() != Engine::Platform::Android) return;
  // Checked before the subscription below, so that a start without internet is not first treated
  // as allowed, the property's initial value.
  CheckConnection();
  Reactive::Interval(CheckPeriod, Engine::TimeKind::Unscaled).Subscribe(*this, [this](std::int64_t) {
    CheckConnection();
  });
  _allowPlay.Subscribe(*this, [this](bool allowPlay) { OnAllowPlay(allowPlay); });
}

void NoInternetBlocker::OnDestroy() {
  // A pause left behind would hold the next scene's time at 0 for good.
  Resume();
}

void NoInternetBlocker::CheckConnection() {
  const bool reachable =
      !simulateUnreachable && App().Device().InternetReachability() != Engine::Reachability::NotReachable;
  if (showLogs) Engine::Log::Info("Checking connection.. {}", reachable ? "True" : "False");
  _allowPlay.SetValue(reachable);
}

void NoInternetBlocker::OnAllowPlay(bool allowPlay) {
  if (allowPlay) {
    if (showLogs) Engine::Log::Info("Allow Play");
    if (view) view->Hide();
    Resume();
  } else {
    if (showLogs) Engine::Log::Info("Disallow Play");
    if (view) view->Show();
    // One handle at a time: a second would replace the first before it was disposed.
    if (!_pauseHandle) _pauseHandle = Vexmoor::Utils::TimeManager::PauseGame(0);
  }
}

void NoInternetBlocker::Resume() {
  // Also reached when play was never paused, on the first allowed result or on destruction.
  if (!_pauseHandle) return;
  _pauseHandle->Dispose(ResumeEase);
  _pauseHandle.reset();
}

}  // namespace ArcadeIdle::Global
