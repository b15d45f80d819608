/*
 * Runs four demonstrations in turn when the component starts, each writing to the log. Callbacks
 * capture this, which holds because their subscriptions end with the component. The worker thread
 * shares only a Work object with the main thread: it stores the result, then raises the done flag,
 * and a check on each frame joins the thread and logs. If the component goes first, OnDestroy
 * hands the thread to the WorkerThreads service.
 */
#include "framework/samples/sample_reactive_user.h"

#include <fmt/format.h>

#include <chrono>
#include <string>

#include "engine/core/log.h"
#include "engine/scene/application.h"
#include "framework/samples/worker_threads.h"
#include "modules/reactive/timers.h"

namespace Vexmoor::Lite::Samples {

namespace {
constexpr int workResult = 10;
constexpr std::int64_t framesBetweenLines = 10;
}  // namespace

void SampleReactiveUser::Log(std::string_view line) const { Engine::Log::Info("[SampleReactiveUser]: {}", line); }

void SampleReactiveUser::OnStart() {
  MessageBrokerSample();
  LocalStreamsSample();
  ThreadSample();
  FrameSample();
}

void SampleReactiveUser::MessageBrokerSample() {
  _messageBroker->Receive<SampleEvent2>().Subscribe(*this, [this](const SampleEvent2& message) {
    Log(fmt::format("Sample Message broker received: {}{}", message.number, message.text));
  });
  // Test2 reaches both this subscription and the filtered one below, so the two enum messages
  // published here run TimerSample three times: once for Test1 and twice for Test2.
  _messageBroker->Receive<SampleEvents>().Subscribe(*this, [this](SampleEvents event) { TimerSample(event); });
  _messageBroker->Receive<SampleEvents>()
      .Where([](SampleEvents event) { return event == SampleEvents::Test2; })
      .Subscribe(*this, [this](SampleEvents event) { TimerSample(event); });
  // Logged as "received: 1000 asdfg"; the space comes from the text, not from the format.
  _messageBroker->Publish(SampleEvent2{1000, " asdfg"});
  _messageBroker->Publish(SampleEvents::Test1);
  _messageBroker->Publish(SampleEvents::Test2);
}

void SampleReactiveUser::TimerSample(SampleEvents event) {
  // Both callbacks run after this function has returned, so each captures its own copy of the
  // name.
  const std::string name(NameOf(event));
  Reactive::Timer(3).Subscribe(
      *this, [this, name] { Log("event from message broker + timer: Showed this after 3 seconds: " + name); });
  // Not disposed here, so it repeats until the component ends.
  Reactive::Interval(1).Subscribe(*this, [this, name] { Log("event from message broker + Interval: " + name); });
}

void SampleReactiveUser::LocalStreamsSample() {
  _localSubject.Subscribe(
      *this, [this](int value) { Log(fmt::format("Observing local subject, received event: {}", value)); });
  _localSubject.OnNext(5);
  Reactive::Observable<bool>::Create([this](const Reactive::Emitter<bool>& emitter) {
    _localAction.Add(*this, [emitter] { emitter.OnNext(true); });
  }).Subscribe(*this, [this] { Log("Observing local action, received event"); });
  _localAction.Raise();
}

void SampleReactiveUser::ThreadSample() {
  _work = std::make_shared<Work>();
  // The thread touches only the shared work, never this component, which may be gone when it ends.
  _worker = std::thread([work = _work] {
    std::this_thread::sleep_for(std::chrono::duration<float>(workSeconds));
    work->result = workResult;
    // The release store comes after the plain write to result; an acquire load that sees true
    // therefore also sees the finished result.
    work->done.store(true, std::memory_order_release);
  });
  // Looked at once a frame on the main thread, which goes on with the result.
  auto subscription = std::make_shared<Reactive::Subscription>();
  *subscription = Reactive::EveryUpdate().Subscribe(*this, [this, subscription] {
    if (!_work->done.load(std::memory_order_acquire)) return;
    // The callback shares ownership of its own subscription, so it can end itself and log the
    // result just once.
    subscription->Dispose();
    // Raising the flag is the thread's last step, so this join hardly waits.
    if (_worker.joinable()) _worker.join();
    Log(fmt::format("Finished all tasks in threads, logging their return values: {}", _work->result));
  });
}

void SampleReactiveUser::FrameSample() {
  Log("Observing every tenth frame: 0");
  Reactive::EveryUpdate().Subscribe(*this, [this](std::int64_t frame) {
    // A frame value of 9 counts as 10 and is logged; a value of 10 counts as 11 and is not.
    const std::int64_t counted = frame + 1;
    if (counted % framesBetweenLines == 0) Log(fmt::format("Observing every tenth frame: {}", counted));
  });
}

void SampleReactiveUser::OnDestroy() {
  // Destroying a joinable std::thread ends the process, and joining here could hold up the main
  // thread while the worker sleeps.
  if (_worker.joinable()) App().Service<WorkerThreads>().Keep(std::move(_worker));
}

void SampleReactiveUser::OnPause(bool /*paused*/) { Log("Observing Application pause"); }

void SampleReactiveUser::OnFocus(bool /*focused*/) { Log("Observing Application resume"); }

void SampleReactiveUser::OnQuit() { Log("Observing Application quit"); }

}  // namespace Vexmoor::Lite::Samples
