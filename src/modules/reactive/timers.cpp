#include "modules/reactive/timers.h"

#include <memory>
#include <utility>

#include "engine/scene/application.h"

namespace Reactive {

namespace {

/// The scheduler's owner of one Application's reactive timers. The engine ends what an object schedules
/// when the object is deactivated, but a subscription ends only with its own owner.
class TimerHost final : public Engine::Object {
 public:
  explicit TimerHost(Engine::Application& app) : scheduler(app.GetScheduler()) {}
  Engine::Scheduler& scheduler;
};

/// The start of a timer's chain, owned by the scheduler's entry. It lets go of its chain as soon as it ends,
/// so that the scheduler never runs a subscriber's destructors while it tidies its entries.
class ScheduledSink final : public Detail::Disposable {
 public:
  ScheduledSink(Detail::ObserverPtr<std::int64_t> down, bool repeating, TimerHost& host)
      : _host(host), _down(std::move(down)), _repeating(repeating) {}

  void SetHandle(Engine::ScheduleHandle handle) { _handle = handle; }

  void Tick() {
    if (!_down) return;
    if (!_repeating) {
      auto down = std::move(_down);
      down->OnNext(0);
      down->OnCompleted();
      return;
    }
    auto down = _down;  // held for the call: the subscriber may dispose this timer
    down->OnNext(_count++);
  }

  void Dispose() override {
    if (!_down) return;
    auto down = std::move(_down);  // destroyed after the scheduler has let go of the entry
    // A timer disposed after its Application has gone has nothing left to stop.
    if (TimerHost* host = _host.Get()) host->scheduler.Stop(_handle);
  }

 private:
  Engine::Ref<TimerHost> _host;
  Engine::ScheduleHandle _handle;
  Detail::ObserverPtr<std::int64_t> _down;
  bool _repeating;
  std::int64_t _count = 0;
};

Observable<std::int64_t> Scheduled(float delay, float period, bool repeating, Engine::TimeKind kind) {
  return Observable<std::int64_t>([=](const Detail::ObserverPtr<std::int64_t>& down) {
    TimerHost& host = Engine::Application::Current().Service<TimerHost>();
    auto sink = std::make_shared<ScheduledSink>(down, repeating, host);
    auto tick = [sink] { sink->Tick(); };
    sink->SetHandle(repeating ? host.scheduler.Every(host, delay, period, std::move(tick), kind)
                              : host.scheduler.After(host, delay, std::move(tick), kind));
    down->OnSubscribe(Detail::Link(std::static_pointer_cast<Detail::Disposable>(sink)));
  });
}

}  // namespace

Observable<std::int64_t> Timer(float seconds, Engine::TimeKind kind) { return Scheduled(seconds, 0, false, kind); }

Observable<std::int64_t> Interval(float seconds, Engine::TimeKind kind) {
  return Scheduled(seconds, seconds, true, kind);
}

Observable<std::int64_t> EveryUpdate() { return Scheduled(0, 0, true, Engine::TimeKind::Unscaled); }

}  // namespace Reactive
