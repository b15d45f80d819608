#pragma once
/// NoInternetBlocker: on Android, pauses the game and shows its view while the device has no internet, checking
/// every two real seconds and on each press of the retry button; elsewhere it only answers the button.
#include <memory>

#include "engine/core/ref.h"
#include "engine/scene/component.h"
#include "engine/ui/button.h"
#include "foundation/utils/time_manager.h"
#include "modules/reactive/reactive_property.h"
#include "modules/views/view.h"

namespace ArcadeIdle::Global {

class NoInternetBlocker final : public Engine::Component {
 public:
  static void Describe(Engine::Type<NoInternetBlocker>& type) {
    type.Field("simulateUnreachable", &NoInternetBlocker::simulateUnreachable)
        .Field("showLogs", &NoInternetBlocker::showLogs)
        .Field("view", &NoInternetBlocker::view)
        .Field("retryButton", &NoInternetBlocker::retryButton);
  }

  /// Seconds of real time between two checks.
  static constexpr float CheckPeriod = 2;
  /// Seconds of real time over which time comes back once play is allowed again.
  static constexpr float ResumeEase = 0.5f;

  /// Counts as offline whatever the device says.
  bool simulateUnreachable = false;
  bool showLogs = false;
  /// Empty in content: the view on the same object.
  Engine::Ref<Views::View> view;
  /// Empty in content: the first button among its children.
  Engine::Ref<Engine::Button> retryButton;

  /// Play is allowed exactly while the device reaches the internet and no offline state is simulated.
  void CheckConnection();
  bool AllowPlay() const { return _allowPlay.Value(); }

  void OnLoaded() override;

 private:
  void OnEnable() override;
  void OnStart() override;
  void OnDestroy() override;
  void OnAllowPlay(bool allowPlay);
  void Resume();

  Reactive::ReactiveProperty<bool> _allowPlay{true};
  /// Held exactly while the game is paused for want of a connection.
  std::shared_ptr<Vexmoor::Utils::ITimeHandle> _pauseHandle;
};

}  // namespace ArcadeIdle::Global
