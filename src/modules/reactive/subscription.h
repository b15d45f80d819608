#pragma once
/// Subscription: the caller's handle on one subscription, to end it before its owner or its source does.
#include <memory>
#include <utility>

#include "modules/reactive/observer.h"

namespace Reactive {

namespace Detail {
/// The end of a chain that calls the subscriber; what a Subscription names.
class SubscriptionEnd : public Disposable {
 public:
  /// Still delivering: not disposed, not completed, and its owner alive.
  virtual bool Active() const = 0;
};
}  // namespace Detail

/// Names one subscription without keeping it alive: dropping the handle changes nothing, since every
/// subscription ends with its owner anyway. Disposing it after it ended does nothing.
class Subscription {
 public:
  Subscription() = default;
  explicit Subscription(std::weak_ptr<Detail::SubscriptionEnd> end) : _end(std::move(end)) {}

  /// Nothing more is delivered, not even a completion, also when called from inside the subscriber.
  void Dispose() {
    if (auto end = _end.lock()) end->Dispose();
    _end.reset();
  }
  bool IsActive() const {
    auto end = _end.lock();
    return end && end->Active();
  }

 private:
  std::weak_ptr<Detail::SubscriptionEnd> _end;
};

/// Disposes the subscription it holds when it is destroyed or given another: for a member that holds
/// "the pending timer".
class ScopedSubscription {
 public:
  ScopedSubscription() = default;
  ScopedSubscription(Subscription subscription) : _subscription(std::move(subscription)) {}
  ScopedSubscription(ScopedSubscription&& other) noexcept : _subscription(std::exchange(other._subscription, {})) {}
  ScopedSubscription& operator=(ScopedSubscription&& other) noexcept {
    if (this != &other) {
      _subscription.Dispose();
      _subscription = std::exchange(other._subscription, {});
    }
    return *this;
  }
  ScopedSubscription(const ScopedSubscription&) = delete;
  ScopedSubscription& operator=(const ScopedSubscription&) = delete;
  ~ScopedSubscription() { _subscription.Dispose(); }

  void Dispose() { _subscription.Dispose(); }
  bool IsActive() const { return _subscription.IsActive(); }

 private:
  Subscription _subscription;
};

}  // namespace Reactive
