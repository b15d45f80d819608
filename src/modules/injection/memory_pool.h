#pragma once
/// MemoryPool: idle items handed out again instead of making new ones; a game's pool type derives from it.
/// The pool neither deactivates nor resets an item when it is taken or returned.
#include <cstddef>
#include <functional>
#include <optional>
#include <stdexcept>
#include <utility>
#include <vector>

#include "engine/core/ref.h"

namespace Injection {

template <typename T>
class MemoryPool : public Engine::Object {
 public:
  using Item = T;

  /// The most recently returned idle item, or a new one when none is idle.
  T& Spawn() {
    while (!_idle.empty()) {
      Engine::Ref<T> item = std::move(_idle.back());
      _idle.pop_back();
      if (T* alive = item.Get()) return *alive;  // an idle item destroyed meanwhile is skipped
    }
    if (!_make) throw std::logic_error("A memory pool of " + Engine::TypeName<T>() + " has no way to make items");
    return _make();
  }

  /// Takes item back for a later Spawn. While the idle limit is reached it is let go instead: it stays where it
  /// is and is no longer the pool's.
  void Despawn(T& item) {
    if (_maxIdle && _idle.size() >= *_maxIdle) return;
    _idle.emplace_back(&item);
  }

  /// At most this many idle items are kept; none: no limit.
  void SetMaxIdle(std::optional<std::size_t> maxIdle) { _maxIdle = maxIdle; }
  std::size_t IdleCount() const { return _idle.size(); }

  /// How new items are made; Container::BindPool sets it.
  void SetMaker(std::function<T&()> make) { _make = std::move(make); }

 private:
  std::function<T&()> _make;
  std::vector<Engine::Ref<T>> _idle;
  std::optional<std::size_t> _maxIdle;
};

}  // namespace Injection
