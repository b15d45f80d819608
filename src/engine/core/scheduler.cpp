/*
 * Keeps one list of entries, each either a stack of coroutines or a timed call, and drives it from
 * two phases: RunFrame for timers and ordinary waits, RunEndOfFrame for routines that wait for
 * EndOfFrame. Due decides whether an entry may go on; Step resumes a routine and records its next
 * wait. Stopping only marks an entry as finished, and Compact erases it, along with those whose
 * owner has gone, once _running is back to zero. That delay lets running code start and stop
 * entries, its own included, while loops and references into the list stay valid.
 */
#include "engine/core/scheduler.h"

#include <algorithm>

#include "engine/core/log.h"

namespace Engine {

struct Scheduler::Entry {
  std::uint64_t id;
  Ref<Object> owner;
  std::string tag;
  // A routine: the innermost running coroutine is last.
  std::vector<Routine::Handle> stack;
  std::int64_t waitFrame = 0;  // resume no earlier than the frame after this one
  double wakeAt = 0;
  // A timer.
  std::function<void()> action;
  float period = 0;
  bool repeat = false;
  TimeKind kind = TimeKind::Scaled;
  bool finished = false;

  ~Entry() {
    // The entry owns every coroutine on its stack, so erasing a suspended one frees parents and
    // nested child together. Step pops a frame as it destroys it, so none is destroyed twice.
    for (auto handle : stack) handle.destroy();
  }
  bool IsRoutine() const { return !stack.empty(); }
};

Scheduler::Scheduler(const Time& time) : _time(&time) {}

Scheduler::~Scheduler() = default;

double Scheduler::Now(TimeKind kind) const {
  return kind == TimeKind::Scaled ? _time->TimeAsDouble() : _time->RealtimeAsDouble();
}

ScheduleHandle Scheduler::Start(const Object& owner, Routine routine) {
  auto handle = routine.Release();
  if (!handle) return {};
  auto entry = std::make_unique<Entry>();
  entry->id = _nextId++;
  entry->owner = Ref<Object>(const_cast<Object*>(&owner));
  entry->stack.push_back(handle);
  // Entries live behind unique_ptr, so this reference survives when the routine starts others and
  // the vector grows.
  Entry& placed = *entry;
  _entries.push_back(std::move(entry));
  const ScheduleHandle result{placed.id};
  ++_running;
  Step(placed);
  --_running;
  if (placed.finished && _running == 0) Compact();
  return result;
}

ScheduleHandle Scheduler::After(const Object& owner, float delay, std::function<void()> action, TimeKind kind,
                                std::string tag) {
  auto entry = std::make_unique<Entry>();
  entry->id = _nextId++;
  entry->owner = Ref<Object>(const_cast<Object*>(&owner));
  entry->tag = std::move(tag);
  entry->action = std::move(action);
  entry->kind = kind;
  entry->wakeAt = Now(kind) + std::max(0.0f, delay);
  // Due wants a later frame than this one, so even a zero delay does not fire in the frame that
  // asked for it.
  entry->waitFrame = _time->FrameCount();
  const ScheduleHandle result{entry->id};
  _entries.push_back(std::move(entry));
  return result;
}

ScheduleHandle Scheduler::Every(const Object& owner, float delay, float period, std::function<void()> action,
                                TimeKind kind, std::string tag) {
  ScheduleHandle handle = After(owner, delay, std::move(action), kind, std::move(tag));
  // After has just appended this entry and calls no action, so back() is still the right one.
  _entries.back()->repeat = true;
  _entries.back()->period = period;
  return handle;
}

void Scheduler::Stop(ScheduleHandle handle) {
  for (auto& entry : _entries) {
    // Ids start at 1, so an empty handle, whose id is 0, matches nothing.
    if (entry->id == handle.id) entry->finished = true;
  }
  if (_running == 0) Compact();
}

void Scheduler::StopAll(const Object& owner) {
  for (auto& entry : _entries) {
    if (entry->owner.Get() == &owner) entry->finished = true;
  }
  if (_running == 0) Compact();
}

void Scheduler::StopTagged(const Object& owner, std::string_view tag) {
  for (auto& entry : _entries) {
    if (entry->owner.Get() == &owner && entry->tag == tag) entry->finished = true;
  }
  if (_running == 0) Compact();
}

bool Scheduler::IsScheduled(const Object& owner, std::string_view tag) const {
  return std::any_of(_entries.begin(), _entries.end(), [&](const auto& entry) {
    return !entry->finished && entry->owner.Get() == &owner && entry->tag == tag;
  });
}

bool Scheduler::IsRunning(ScheduleHandle handle) const {
  return std::any_of(_entries.begin(), _entries.end(),
                     [&](const auto& entry) { return entry->id == handle.id && !entry->finished && entry->owner; });
}

std::size_t Scheduler::Count() const {
  return static_cast<std::size_t>(std::count_if(_entries.begin(), _entries.end(),
                                                [](const auto& entry) { return !entry->finished && entry->owner; }));
}

bool Scheduler::Due(const Entry& entry, bool endOfFrame) const {
  if (entry.finished || !entry.owner) return false;
  if (!entry.IsRoutine())
    return !endOfFrame && _time->FrameCount() > entry.waitFrame && Now(entry.kind) >= entry.wakeAt;
  const auto& wait = entry.stack.back().promise().wait;
  // Tested before the frame check, so a routine that begins this wait during RunFrame resumes at
  // the end of the same frame.
  if (std::holds_alternative<EndOfFrame>(wait)) return endOfFrame;
  if (endOfFrame || _time->FrameCount() <= entry.waitFrame) return false;
  if (std::holds_alternative<WaitSeconds>(wait)) return _time->TimeAsDouble() >= entry.wakeAt;
  if (std::holds_alternative<WaitRealSeconds>(wait)) return _time->RealtimeAsDouble() >= entry.wakeAt;
  if (const auto* until = std::get_if<WaitUntil>(&wait)) return until->condition();
  return true;
}

// Resumes the innermost coroutine and follows nested starts and ends until something waits.
void Scheduler::Step(Entry& entry) {
  while (!entry.finished) {
    Routine::Handle current = entry.stack.back();
    try {
      current.resume();
    } catch (...) {
      current.promise().error = std::current_exception();
    }
    if (entry.finished) return;  // stopped from inside itself
    if (current.promise().error) {
      try {
        std::rethrow_exception(current.promise().error);
      } catch (const std::exception& error) {
        Log::Exception("{}: {}", entry.owner ? entry.owner->DebugName() : std::string("routine"), error.what());
      } catch (...) {
        Log::Exception("{}: unknown exception in a routine", entry.owner ? entry.owner->DebugName() : "routine");
      }
      // Parents of a failed child are not resumed and cannot catch its error; the whole stack goes
      // with the entry.
      entry.finished = true;
      return;
    }
    if (current.done()) {
      current.destroy();
      entry.stack.pop_back();
      if (entry.stack.empty()) {
        // With an empty stack the entry would pass for a timer that has no action, so it must be
        // finished at once.
        entry.finished = true;
        return;
      }
      continue;  // the parent goes on at once
    }
    auto& wait = current.promise().wait;
    if (auto* child = std::get_if<Routine::Handle>(&wait)) {
      // Copied first, because the assignment below replaces the variant value that child points
      // into.
      Routine::Handle started = *child;
      wait = NextFrame{};
      entry.stack.push_back(started);
      continue;
    }
    entry.waitFrame = _time->FrameCount();
    // Counted from the moment the wait begins: 0.5 seconds asked for at 10.0 wakes in the first
    // frame at or after 10.5.
    if (const auto* seconds = std::get_if<WaitSeconds>(&wait)) entry.wakeAt = _time->TimeAsDouble() + seconds->seconds;
    if (const auto* real = std::get_if<WaitRealSeconds>(&wait))
      entry.wakeAt = _time->RealtimeAsDouble() + real->seconds;
    return;
  }
}

void Scheduler::RunFrame() {
  ++_running;
  // Entries added while running wait for the next frame.
  const std::size_t count = _entries.size();
  for (std::size_t i = 0; i < count; ++i) {
    Entry& entry = *_entries[i];
    if (!Due(entry, false)) continue;
    if (entry.IsRoutine()) {
      Step(entry);
      continue;
    }
    if (entry.repeat) {
      // Steps from the planned time, not the actual one, so the rate does not drift: due at 5.0
      // with period 0.1 and run at 5.03, it is next due at 5.1. After a long stall the backlog is
      // cut to one second, worked off at one call per frame.
      entry.wakeAt = std::max(entry.wakeAt + std::max(0.0f, entry.period), Now(entry.kind) - 1.0);
      entry.waitFrame = _time->FrameCount();
    } else {
      // Marked before the call, so the action no longer finds itself scheduled and can schedule
      // the same tag anew.
      entry.finished = true;
    }
    try {
      entry.action();
    } catch (const std::exception& error) {
      // A repeating timer stays in the list after this and fires again at its next time.
      Log::Exception("{}: {}", entry.owner ? entry.owner->DebugName() : std::string("timer"), error.what());
    }
  }
  --_running;
  Compact();
}

void Scheduler::RunEndOfFrame() {
  ++_running;
  const std::size_t count = _entries.size();
  for (std::size_t i = 0; i < count; ++i) {
    Entry& entry = *_entries[i];
    if (entry.IsRoutine() && Due(entry, true)) Step(entry);
  }
  --_running;
  Compact();
}

void Scheduler::Compact() {
  if (_running != 0) return;
  std::erase_if(_entries, [](const auto& entry) { return entry->finished || !entry->owner; });
}

}  // namespace Engine
