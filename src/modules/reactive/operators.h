/*
 * Builds each operator as a new stream that holds a copy of its source and does nothing until
 * subscribed. Each subscription then makes its own sink, hands the sink's link downstream, and
 * only after that subscribes the sink to the source. Values and completions travel down through
 * strong pointers, while disposal travels up through weak links, so a chain lives as long as its
 * source holds it. Once a sink has ended it passes nothing more, which is what keeps early ends
 * and calls from inside a subscriber in order.
 */
#pragma once
// The operators of Observable<T>, one sink each; included by observable.h.
#include <deque>
#include <functional>
#include <memory>
#include <utility>

#include "modules/reactive/observable.h"
#include "modules/reactive/observer.h"

namespace Reactive {

namespace Detail {

template <typename T>
class WhereSink final : public OperatorSink<T, T, WhereSink<T>> {
 public:
  WhereSink(ObserverPtr<T> down, std::function<bool(const T&)> predicate)
      : OperatorSink<T, T, WhereSink<T>>(std::move(down)), _predicate(std::move(predicate)) {}

  void OnNext(const T& value) override {
    if (!this->Ended() && _predicate(value)) this->Down().OnNext(value);
  }
  void OnCompleted() override { this->Complete(); }

 private:
  std::function<bool(const T&)> _predicate;
};

// An empty source completes through OnCompleted without any value.
template <typename T>
class FirstSink final : public OperatorSink<T, T, FirstSink<T>> {
 public:
  explicit FirstSink(ObserverPtr<T> down) : OperatorSink<T, T, FirstSink<T>>(std::move(down)) {}

  void OnNext(const T& value) override {
    // Ended before passing the value on, so that a value emitted from inside the subscriber goes nowhere.
    if (!this->EndUpstream()) return;
    this->Down().OnNext(value);
    // Called directly, because Complete() does nothing once EndUpstream() has marked the sink as
    // ended.
    this->Down().OnCompleted();
  }
  void OnCompleted() override { this->Complete(); }
};

template <typename T>
class TakeWhileSink final : public OperatorSink<T, T, TakeWhileSink<T>> {
 public:
  TakeWhileSink(ObserverPtr<T> down, std::function<bool(const T&)> predicate)
      : OperatorSink<T, T, TakeWhileSink<T>>(std::move(down)), _predicate(std::move(predicate)) {}

  void OnNext(const T& value) override {
    if (this->Ended()) return;
    if (_predicate(value)) {
      this->Down().OnNext(value);
    } else {
      // The failing value is dropped and the source is ended. With a predicate of v < 3, the
      // values 1, 2, 5, 1 give 1, 2 and the completion; the last 1 is never tested.
      this->Complete();
    }
  }
  void OnCompleted() override { this->Complete(); }

 private:
  std::function<bool(const T&)> _predicate;
};

// One sink serves both streams in turn, so downstream keeps the single link it was given at the
// start.
template <typename T>
class ConcatSink final : public OperatorSink<T, T, ConcatSink<T>> {
 public:
  ConcatSink(ObserverPtr<T> down, Observable<T> next)
      : OperatorSink<T, T, ConcatSink<T>>(std::move(down)), _next(std::move(next)) {}

  void OnNext(const T& value) override {
    if (!this->Ended()) this->Down().OnNext(value);
  }
  void OnCompleted() override {
    if (this->Ended()) return;
    if (_onNext) {
      this->Complete();
      return;
    }
    // Set before subscribing, since next may complete during the call; that completion must end
    // the chain rather than subscribe next again.
    _onNext = true;
    // Subscribing hands this sink a new link through OnSubscribe, so a later Dispose reaches next
    // and not the finished first stream.
    _next.SubscribeSink(this->shared_from_this());
  }

 private:
  Observable<T> _next;
  bool _onNext = false;
};

template <typename T>
class RepeatSink final : public OperatorSink<T, T, RepeatSink<T>> {
 public:
  RepeatSink(ObserverPtr<T> down, Observable<T> source)
      : OperatorSink<T, T, RepeatSink<T>>(std::move(down)), _source(std::move(source)) {}

  void OnNext(const T& value) override {
    if (!this->Ended()) this->Down().OnNext(value);
  }
  // A source that completes while it is being subscribed repeats without end, as it asks to.
  void OnCompleted() override {
    // The completion is swallowed here, so only disposal from downstream ends the repetition.
    if (!this->Ended()) _source.SubscribeSink(this->shared_from_this());
  }

 private:
  Observable<T> _source;
};

// Stands apart from OperatorSink because it has two upstreams to end. At most one of the two
// queues holds values at a time, since a value is queued only when the other side has none
// waiting.
template <typename A, typename B>
class ZipSink final : public Disposable, public std::enable_shared_from_this<ZipSink<A, B>> {
 public:
  using Pair = std::pair<A, B>;

  explicit ZipSink(ObserverPtr<Pair> down) : _down(std::move(down)) {}

  /// Receives one of the two streams for the sink.
  template <int Side, typename V>
  class Input final : public Observer<V> {
   public:
    explicit Input(std::shared_ptr<ZipSink> sink) : _sink(std::move(sink)) {}
    void OnSubscribe(Link up) override {
      _sink->SetUpstream(Side == 0 ? _sink->_upFirst : _sink->_upSecond, std::move(up));
    }
    void OnNext(const V& value) override { _sink->template Next<Side>(value); }
    void OnCompleted() override { _sink->template Completed<Side>(); }

   private:
    // Each source owns the sink through its input, and the sink points back only through weak
    // links, so no ownership cycle forms.
    std::shared_ptr<ZipSink> _sink;
  };

  void Start(const Observable<A>& first, const Observable<B>& second) {
    _down->OnSubscribe(Link(std::static_pointer_cast<Disposable>(this->shared_from_this())));
    first.SubscribeSink(std::make_shared<Input<0, A>>(this->shared_from_this()));
    // The first stream may end the sink while being subscribed, for example by completing empty;
    // the second is then never started.
    if (!_ended) second.SubscribeSink(std::make_shared<Input<1, B>>(this->shared_from_this()));
  }

  void Dispose() override {
    if (_ended) return;
    _ended = true;
    DisposeLink(_upFirst);
    DisposeLink(_upSecond);
  }

  template <int Side, typename V>
  void Next(const V& value) {
    if (_ended) return;
    if constexpr (Side == 0) {
      if (_waitingSecond.empty()) {
        _waitingFirst.push_back(value);
      } else {
        Pair pair(value, std::move(_waitingSecond.front()));
        // Removed before the pair is passed on, so that a value emitted from inside the subscriber
        // meets the next partner. If 1, 2, 3 wait on the first side and a arrives, (1, a) goes out
        // and 2, 3 remain.
        _waitingSecond.pop_front();
        _down->OnNext(pair);
      }
    } else {
      if (_waitingFirst.empty()) {
        _waitingSecond.push_back(value);
      } else {
        Pair pair(std::move(_waitingFirst.front()), value);
        _waitingFirst.pop_front();
        _down->OnNext(pair);
      }
    }
    // This value may have used up the last one waiting from a stream that had already completed.
    CompleteIfDone();
  }

  template <int Side>
  void Completed() {
    if (_ended) return;
    (Side == 0 ? _firstDone : _secondDone) = true;
    CompleteIfDone();
  }

 private:
  void SetUpstream(Link& slot, Link up) {
    if (_ended) {
      DisposeLink(up);
      return;
    }
    slot = std::move(up);
  }
  void CompleteIfDone() {
    if (_ended) return;
    // A completed stream with an empty queue can form no further pair. If the first completes with
    // 3 still waiting, the end is put off until the second delivers a partner for it.
    if ((_firstDone && _waitingFirst.empty()) || (_secondDone && _waitingSecond.empty())) {
      // Marks the sink as ended and stops both sources before downstream hears the completion, so
      // it is sent once only.
      Dispose();
      _down->OnCompleted();
    }
  }

  ObserverPtr<Pair> _down;
  std::deque<A> _waitingFirst;
  std::deque<B> _waitingSecond;
  Link _upFirst;
  Link _upSecond;
  bool _firstDone = false;
  bool _secondDone = false;
  bool _ended = false;
};

/// Subscribes a new Sink made from down and arguments to source.
template <typename Sink, typename T, typename Down, typename... Args>
void Chain(const Observable<T>& source, Down down, Args... arguments) {
  auto& observer = *down;  // the sink keeps it alive
  auto sink = std::make_shared<Sink>(std::move(down), std::move(arguments)...);
  // Comes before the source is subscribed, because a source may emit during that call and
  // downstream must already be able to stop it.
  observer.OnSubscribe(sink->AsLink());
  source.SubscribeSink(sink);
}

}  // namespace Detail

template <typename T>
Observable<T> Observable<T>::Where(std::function<bool(const T&)> predicate) const {
  // The predicate is copied into each sink, so state kept inside it by value is not shared between
  // subscribers.
  return Observable([source = *this, predicate = std::move(predicate)](Detail::ObserverPtr<T> down) {
    Detail::Chain<Detail::WhereSink<T>>(source, std::move(down), predicate);
  });
}

template <typename T>
Observable<T> Observable<T>::First() const {
  return Observable(
      [source = *this](Detail::ObserverPtr<T> down) { Detail::Chain<Detail::FirstSink<T>>(source, std::move(down)); });
}

template <typename T>
Observable<T> Observable<T>::TakeWhile(std::function<bool(const T&)> predicate) const {
  return Observable([source = *this, predicate = std::move(predicate)](Detail::ObserverPtr<T> down) {
    Detail::Chain<Detail::TakeWhileSink<T>>(source, std::move(down), predicate);
  });
}

template <typename T>
Observable<T> Observable<T>::Concat(Observable next) const {
  return Observable([source = *this, next = std::move(next)](Detail::ObserverPtr<T> down) {
    Detail::Chain<Detail::ConcatSink<T>>(source, std::move(down), next);
  });
}

template <typename T>
Observable<T> Observable<T>::Repeat() const {
  return Observable([source = *this](Detail::ObserverPtr<T> down) {
    // The source is passed twice: once to be subscribed now, once for the sink to keep for later
    // rounds.
    Detail::Chain<Detail::RepeatSink<T>>(source, std::move(down), source);
  });
}

template <typename T>
template <typename U>
Observable<std::pair<T, U>> Observable<T>::Zip(Observable<U> other) const {
  using Pair = std::pair<T, U>;
  return Observable<Pair>([first = *this, second = std::move(other)](Detail::ObserverPtr<Pair> down) {
    auto sink = std::make_shared<Detail::ZipSink<T, U>>(std::move(down));
    sink->Start(first, second);
  });
}

}  // namespace Reactive
