#pragma once
/// Subject<T>: a stream that its holder feeds by hand, to every subscriber at the moment of each value.
#include <memory>
#include <utility>

#include "modules/reactive/observable.h"
#include "modules/reactive/subscriber_list.h"

namespace Reactive {

/// Subscribers are called in the order they came. One that subscribes while a value is being passed round
/// does not get that value; one disposed meanwhile is not called again; a value fed from inside a subscriber
/// goes round at once, before the outer one goes on. Destroying the subject lets its subscribers go without a
/// call, and a stream taken from it stays silent afterwards.
template <typename T>
class Subject {
 public:
  Subject() : _list(std::make_shared<Detail::SubscriberList<T>>()) {}
  Subject(const Subject&) = delete;
  Subject& operator=(const Subject&) = delete;

  void OnNext(const T& value) { _list->Raise(value, false); }

  Observable<T> AsObservable() const {
    return Observable<T>([list = std::weak_ptr<Detail::SubscriberList<T>>(_list)](const Detail::ObserverPtr<T>& down) {
      if (auto held = list.lock()) held->Add(down);
    });
  }

  template <typename OnNext>
  Subscription Subscribe(const Engine::Object& owner, OnNext onNext) const {
    return AsObservable().Subscribe(owner, std::move(onNext));
  }

 private:
  std::shared_ptr<Detail::SubscriberList<T>> _list;
};

}  // namespace Reactive
