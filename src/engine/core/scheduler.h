#pragma once
/// Scheduler: runs routines, delayed calls and timers for their owners, and ends each with its owner.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "engine/core/time.h"

namespace Engine {

/// Names one routine or timer; stopping it after it ended does nothing.
struct ScheduleHandle {
  std::uint64_t id = 0;
  explicit operator bool() const { return id != 0; }
  bool operator==(const ScheduleHandle&) const = default;
};

enum class TimeKind { Scaled, Unscaled };

class Scheduler {
 public:
  explicit Scheduler(const Time& time);
  ~Scheduler();
  Scheduler(const Scheduler&) = delete;
  Scheduler& operator=(const Scheduler&) = delete;

  /// Starts routine for owner: it runs at once up to its first wait. An exception inside it is logged with the
  /// owner's name and ends it.
  ScheduleHandle Start(const Object& owner, Routine routine);

  /// Calls action once after delay seconds. tag names it for IsScheduled and StopTagged (delayed calls by name).
  ScheduleHandle After(const Object& owner, float delay, std::function<void()> action, TimeKind kind = TimeKind::Scaled,
                       std::string tag = {});
  /// Calls action after delay seconds and then every period seconds (every frame when period <= 0).
  ScheduleHandle Every(const Object& owner, float delay, float period, std::function<void()> action,
                       TimeKind kind = TimeKind::Scaled, std::string tag = {});

  void Stop(ScheduleHandle handle);
  /// Everything owner runs: on its destruction or deactivation.
  void StopAll(const Object& owner);
  void StopTagged(const Object& owner, std::string_view tag);
  bool IsScheduled(const Object& owner, std::string_view tag) const;
  bool IsRunning(ScheduleHandle handle) const;
  std::size_t Count() const;

  /// The routine phase: routines whose wait is over, then due timers.
  void RunFrame();
  /// Routines that wait for the end of the frame.
  void RunEndOfFrame();

 private:
  struct Entry;
  bool Due(const Entry& entry, bool endOfFrame) const;
  void Step(Entry& entry);
  void Compact();
  double Now(TimeKind kind) const;

  const Time* _time;
  std::vector<std::unique_ptr<Entry>> _entries;
  std::uint64_t _nextId = 1;
  int _running = 0;
};

}  // namespace Engine
