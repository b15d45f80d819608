#pragma once
/// The inner workings shared by every stream: the receiving end of a subscription and the link back up it.
#include <memory>
#include <utility>

namespace Reactive::Detail {

/// Ends the work of one subscription at one point of its chain and everything upstream of it.
class Disposable {
 public:
  virtual ~Disposable() = default;
  virtual void Dispose() = 0;
};

/// How a subscriber reaches back up its chain to end it. It keeps nothing alive: a chain is owned from its
/// source downwards (a subject's list, a timer's entry), so whatever a source drops is gone.
using Link = std::weak_ptr<Disposable>;

inline void DisposeLink(const Link& link) {
  // Held for the call: disposing may drop the source's last hold on the link's target.
  if (auto target = link.lock()) target->Dispose();
}

/// Receives the values of one stream, then at most one completion. Before the first value it is handed the
/// link that ends what feeds it, so that it can end a source that feeds it at once, while being subscribed.
template <typename T>
class Observer {
 public:
  virtual ~Observer() = default;
  virtual void OnSubscribe(Link up) = 0;
  virtual void OnNext(const T& value) = 0;
  virtual void OnCompleted() = 0;
};

template <typename T>
using ObserverPtr = std::shared_ptr<Observer<T>>;

/// One link of an operator's chain: receives In from upstream and passes Out downstream. Once ended it
/// passes nothing more.
template <typename In, typename Out, typename Self>
class OperatorSink : public Observer<In>, public Disposable, public std::enable_shared_from_this<Self> {
 public:
  void Dispose() override {
    if (_ended) return;
    _ended = true;
    DisposeLink(_up);
  }

  /// Where this sink's values come from now; an ended sink ends it at once.
  void OnSubscribe(Link up) override {
    if (_ended) {
      DisposeLink(up);
      return;
    }
    _up = std::move(up);
  }

  Link AsLink() { return Link(std::static_pointer_cast<Disposable>(this->shared_from_this())); }

 protected:
  /// Ends this link and its upstream; false when it had ended already.
  bool EndUpstream() {
    if (_ended) return false;
    _ended = true;
    DisposeLink(_up);
    return true;
  }
  /// Ends this link and its upstream, then completes downstream.
  void Complete() {
    if (EndUpstream()) _down->OnCompleted();
  }

  bool Ended() const { return _ended; }
  Observer<Out>& Down() const { return *_down; }

 private:
  // Only Self may make one, so that Self is always the sink that shared_from_this hands out.
  explicit OperatorSink(ObserverPtr<Out> down) : _down(std::move(down)) {}
  friend Self;

  ObserverPtr<Out> _down;
  Link _up;
  bool _ended = false;
};

}  // namespace Reactive::Detail
