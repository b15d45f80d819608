#pragma once
/// LoadUI: a loading view inside a level scene, up from the moment the scene is made (when asked to be) until the
/// level starts.
#include "engine/scene/component.h"
#include "modules/injection/signal_bus.h"
#include "modules/views/view.h"
#include "shell/signals/shell_signals.h"

namespace Valtrum {

class LoadUI final : public Engine::Component {
 public:
  static void Describe(Engine::Type<LoadUI>& type);

  /// Always its own object's view.
  Engine::Ref<Views::View> view;
  /// Shows the view, without animation, when the component is created.
  bool showLoadingUI = false;

 protected:
  void OnLoaded() override;

 private:
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnLevelStart(const Ostwick::GameSignals::LevelStartSignal& signal);

  Engine::Ref<Injection::SignalBus> m_signalBus;
};

}  // namespace Valtrum
