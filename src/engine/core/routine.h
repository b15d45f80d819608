#pragma once
/// Routine: a per-frame C++20 coroutine, and what it may wait for. Routines take their arguments by value.
#include <coroutine>
#include <exception>
#include <functional>
#include <utility>
#include <variant>

namespace Engine {

/// Resume on the next frame's routine phase.
struct NextFrame {};
/// Resume at the end of this frame, after drawing.
struct EndOfFrame {};
/// Resume once this many seconds of scaled game time have passed.
struct WaitSeconds {
  float seconds;
};
/// Resume once this many real seconds have passed, whatever the time scale.
struct WaitRealSeconds {
  float seconds;
};
/// Resume on the first routine phase at which the condition holds (tested from the next frame on).
struct WaitUntil {
  std::function<bool()> condition;
};

/// The coroutine type of a routine. A routine does nothing until a scheduler starts it; it then runs at once
/// up to its first wait.
class Routine {
 public:
  struct promise_type;
  using Handle = std::coroutine_handle<promise_type>;

  /// What the routine waits for now. A nested routine is waited for until it finishes.
  using Wait = std::variant<NextFrame, EndOfFrame, WaitSeconds, WaitRealSeconds, WaitUntil, Handle>;

  struct promise_type {
    Wait wait;
    std::exception_ptr error;

    Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { error = std::current_exception(); }

    template <typename W>
    std::suspend_always await_transform(W wait_) {
      wait = std::move(wait_);
      return {};
    }
    /// co_await child: the child runs at once, and this routine resumes when it ends.
    auto await_transform(Routine child);
  };

  Routine(Routine&& other) noexcept : _handle(std::exchange(other._handle, {})) {}
  Routine& operator=(Routine&& other) noexcept {
    if (this != &other) {
      Destroy();
      _handle = std::exchange(other._handle, {});
    }
    return *this;
  }
  Routine(const Routine&) = delete;
  ~Routine() { Destroy(); }

  /// Hands the coroutine over to whoever will run it.
  Handle Release() { return std::exchange(_handle, {}); }

 private:
  explicit Routine(Handle handle) : _handle(handle) {}
  void Destroy() {
    if (_handle) _handle.destroy();
    _handle = {};
  }
  Handle _handle;
};

inline auto Routine::promise_type::await_transform(Routine child) {
  wait = child.Release();
  return std::suspend_always{};
}

}  // namespace Engine
