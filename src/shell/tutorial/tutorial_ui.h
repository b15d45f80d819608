#pragma once
/// TutorialUI: puts a tutorial's view away when the level starts.
#include "engine/scene/component.h"
#include "modules/injection/signal_bus.h"
#include "modules/views/view.h"

namespace Ostwick {

class TutorialUI final : public Engine::Component {
 public:
  static void Describe(Engine::Type<TutorialUI>& type);

  /// Always its own object's view.
  Engine::Ref<Views::View> view;

 protected:
  void OnLoaded() override;

 private:
  void OnEnable() override;
  void OnDisable() override;
  void OnLevelStart();

  Engine::Ref<Injection::SignalBus> m_signalBus;
};

}  // namespace Ostwick
