#pragma once
/// Debug_StartRun: starts a run on the first press of the pointer, once for the life of its object.
#include "engine/scene/component.h"
#include "modules/injection/signal_bus.h"

namespace Ostwick::Runner {

class Debug_StartRun final : public Engine::Component {
 public:
  static void Describe(Engine::Type<Debug_StartRun>& type) { type.Inject(&Debug_StartRun::_signalBus); }

 private:
  void OnFrame() override;

  Engine::Ref<Injection::SignalBus> _signalBus;
  bool _started = false;
};

}  // namespace Ostwick::Runner
