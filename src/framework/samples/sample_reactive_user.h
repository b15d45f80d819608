#pragma once
/// SampleReactiveUser: shows the reactive library when its scene starts: the message broker with timers, local
/// streams, work on a worker thread handed back to the main thread, a stream of frames, and the application's
/// pause, focus and quit. Every subscription ends with the component.
#include <atomic>
#include <memory>
#include <string_view>
#include <thread>

#include "engine/core/event.h"
#include "engine/scene/component.h"
#include "framework/samples/sample_events.h"
#include "modules/reactive/message_broker.h"
#include "modules/reactive/subject.h"

namespace Vexmoor::Lite::Samples {

class SampleReactiveUser final : public Engine::Component {
 public:
  static void Describe(Engine::Type<SampleReactiveUser>& type) { type.Inject(&SampleReactiveUser::Construct); }

  void Construct(Engine::Ref<Reactive::MessageBroker> messageBroker) { _messageBroker = std::move(messageBroker); }

  /// Seconds the worker thread's computation takes.
  static constexpr float workSeconds = 1;

 private:
  /// What the worker thread and the main thread share; owned by both, so either may end first.
  struct Work {
    std::atomic<bool> done = false;
    int result = 0;
  };

  void OnStart() override;
  void OnDestroy() override;
  void OnPause(bool paused) override;
  void OnFocus(bool focused) override;
  void OnQuit() override;

  void Log(std::string_view line) const;
  void MessageBrokerSample();
  void TimerSample(SampleEvents event);
  void LocalStreamsSample();
  void ThreadSample();
  void FrameSample();

  Engine::Ref<Reactive::MessageBroker> _messageBroker;
  Reactive::Subject<int> _localSubject;
  Engine::Event<> _localAction;
  std::shared_ptr<Work> _work;
  std::thread _worker;
};

}  // namespace Vexmoor::Lite::Samples
