#pragma once
/// Observable<T>: a stream of values that may end with a completion, as a value that is cheap to copy.
/// Subscribing starts a chain of its own; the operators below build new streams from this one.
#include <concepts>
#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <utility>

#include "engine/core/log.h"
#include "engine/core/ref.h"
#include "modules/reactive/observer.h"
#include "modules/reactive/subscription.h"

namespace Reactive {

/// The value of a stream that only tells that something happened.
struct Unit {
  friend bool operator==(Unit, Unit) = default;
};

template <typename T>
class Observable;

namespace Detail {

/// The subscriber's own end: calls its handlers while its owner lives, and ends itself at the first value
/// that finds the owner gone. It is a callback's edge: what a handler throws is logged with the owner's name,
/// and the stream goes on.
template <typename T>
class Terminal final : public Observer<T>, public SubscriptionEnd {
 public:
  Terminal(const Engine::Object& owner, std::function<void(const T&)> onNext, std::function<void()> onCompleted)
      : _owner(const_cast<Engine::Object*>(&owner)), _onNext(std::move(onNext)), _onCompleted(std::move(onCompleted)) {}

  void OnNext(const T& value) override {
    if (_ended) return;
    if (!_owner) {
      Dispose();
      return;
    }
    try {
      _onNext(value);
    } catch (const std::exception& error) {
      Report(error);
    }
  }
  void OnCompleted() override {
    if (_ended) return;
    _ended = true;
    _up.reset();
    if (!_owner || !_onCompleted) return;
    try {
      _onCompleted();
    } catch (const std::exception& error) {
      Report(error);
    }
  }
  void Dispose() override {
    if (_ended) return;
    _ended = true;
    DisposeLink(_up);
  }
  bool Active() const override { return !_ended && static_cast<bool>(_owner); }

  void OnSubscribe(Link up) override {
    if (_ended) {
      DisposeLink(up);
      return;
    }
    _up = std::move(up);
  }

 private:
  void Report(const std::exception& error) const {
    Engine::Log::Exception("{}: {}", _owner ? _owner->DebugName() : std::string("subscription"), error.what());
  }

  Engine::Ref<Engine::Object> _owner;
  // Kept until the chain lets go of this end, never cleared while one of them may be running.
  std::function<void(const T&)> _onNext;
  std::function<void()> _onCompleted;
  Link _up;
  bool _ended = false;
};

template <typename T>
class CreateSink;

template <typename T, typename F>
std::function<void(const T&)> ValueHandler(F handler) {
  if constexpr (std::invocable<F&, const T&>) {
    return handler;
  } else {
    return [handler = std::move(handler)](const T&) mutable { handler(); };
  }
}

}  // namespace Detail

/// What the function given to Observable::Create feeds one subscriber through. A source that keeps it
/// should stop once IsDisposed() is true; what it emits after that goes nowhere.
template <typename T>
class Emitter {
 public:
  void OnNext(const T& value) const;
  void OnCompleted() const;
  bool IsDisposed() const;

 private:
  friend class Observable<T>;
  explicit Emitter(std::shared_ptr<Detail::CreateSink<T>> sink) : _sink(std::move(sink)) {}
  std::shared_ptr<Detail::CreateSink<T>> _sink;
};

template <typename T>
class Observable {
 public:
  using ValueType = T;
  using SubscribeFunction = std::function<void(Detail::ObserverPtr<T>)>;

  /// A stream that never emits.
  Observable() = default;
  explicit Observable(SubscribeFunction subscribe)
      : _subscribe(std::make_shared<const SubscribeFunction>(std::move(subscribe))) {}

  /// A stream made anew for each subscriber by subscribe, which feeds it through the emitter it is given.
  static Observable Create(std::function<void(Emitter<T>)> subscribe);

  /// Calls onNext for each value and onCompleted at the end, until owner is destroyed or the subscription is
  /// disposed. onNext may leave out its argument.
  template <typename OnNext>
  requires std::invocable<OnNext&, const T&> || std::invocable<OnNext&> Subscription
  Subscribe(const Engine::Object& owner, OnNext onNext)
  const { return SubscribeEnd(owner, Detail::ValueHandler<T>(std::move(onNext)), {}); }
  template <typename OnNext, typename OnCompleted>
  requires(std::invocable<OnNext&, const T&> || std::invocable<OnNext&>) && std::invocable<OnCompleted&> Subscription
      Subscribe(const Engine::Object& owner, OnNext onNext, OnCompleted onCompleted) const {
    return SubscribeEnd(owner, Detail::ValueHandler<T>(std::move(onNext)), std::move(onCompleted));
  }

  /// The values for which predicate holds.
  Observable Where(std::function<bool(const T&)> predicate) const;
  /// The first value, then the completion.
  Observable First() const;
  /// The values up to the first for which predicate fails; that one is not passed, and the stream completes.
  Observable TakeWhile(std::function<bool(const T&)> predicate) const;
  /// This stream's values and then, once it completes, those of next.
  Observable Concat(Observable next) const;
  /// This stream, subscribed again after each completion, for ever.
  Observable Repeat() const;
  /// The n-th value of this stream paired with the n-th of other, each pair once both have arrived; it
  /// completes once either stream has completed and nothing of it waits for a partner.
  template <typename U>
  Observable<std::pair<T, U>> Zip(Observable<U> other) const;

  /// The operators' way in: starts a chain that feeds sink, handing sink its link before any value.
  void SubscribeSink(Detail::ObserverPtr<T> sink) const {
    if (_subscribe) (*_subscribe)(std::move(sink));
  }

 private:
  Subscription SubscribeEnd(const Engine::Object& owner, std::function<void(const T&)> onNext,
                            std::function<void()> onCompleted) const {
    auto end = std::make_shared<Detail::Terminal<T>>(owner, std::move(onNext), std::move(onCompleted));
    SubscribeSink(end);
    return Subscription(std::weak_ptr<Detail::SubscriptionEnd>(end));
  }

  std::shared_ptr<const SubscribeFunction> _subscribe;
};

namespace Detail {

/// The chain's start for a stream made with Observable::Create; held by whatever keeps its Emitter.
template <typename T>
class CreateSink final : public Disposable {
 public:
  explicit CreateSink(ObserverPtr<T> down) : _down(std::move(down)) {}

  void OnNext(const T& value) {
    if (!_ended) _down->OnNext(value);
  }
  void OnCompleted() {
    if (_ended) return;
    _ended = true;
    _down->OnCompleted();
  }
  void Dispose() override { _ended = true; }
  bool Ended() const { return _ended; }

 private:
  ObserverPtr<T> _down;
  bool _ended = false;
};

}  // namespace Detail

template <typename T>
void Emitter<T>::OnNext(const T& value) const {
  _sink->OnNext(value);
}
template <typename T>
void Emitter<T>::OnCompleted() const {
  _sink->OnCompleted();
}
template <typename T>
bool Emitter<T>::IsDisposed() const {
  return _sink->Ended();
}

template <typename T>
Observable<T> Observable<T>::Create(std::function<void(Emitter<T>)> subscribe) {
  return Observable([subscribe = std::move(subscribe)](const Detail::ObserverPtr<T>& down) {
    auto sink = std::make_shared<Detail::CreateSink<T>>(down);
    down->OnSubscribe(Detail::Link(std::static_pointer_cast<Detail::Disposable>(sink)));
    subscribe(Emitter<T>(std::move(sink)));
  });
}

}  // namespace Reactive

#include "modules/reactive/operators.h"
