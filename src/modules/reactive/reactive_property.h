#pragma once
/// ReactiveProperty<T>: a value that tells its subscribers about each change, starting with the value it
/// holds when they subscribe; and ReadOnlyReactiveProperty<T>, the view of one that others may keep.
#include <concepts>
#include <memory>
#include <string_view>
#include <utility>

#include "engine/scene/type.h"
#include "modules/reactive/observable.h"
#include "modules/reactive/subscriber_list.h"

namespace Reactive {

namespace Detail {
template <typename T>
struct PropertyState final : SubscriberList<T> {
  explicit PropertyState(T initial) : value(std::move(initial)) {}

  void AddAndTell(const ObserverPtr<T>& sink) {
    this->Add(sink);
    // A copy: the subscriber may change the property while it looks at the value.
    const T current = value;
    sink->OnNext(current);
  }

  static Observable<T> Stream(const std::shared_ptr<PropertyState>& state) {
    return Observable<T>([state = std::weak_ptr<PropertyState>(state)](const ObserverPtr<T>& down) {
      if (auto held = state.lock()) held->AddAndTell(down);
    });
  }

  T value;
};
}  // namespace Detail

template <typename T>
class ReadOnlyReactiveProperty;

/// Subscribers are called as a Subject's are. A change made from inside a subscriber goes round at once, and
/// the change that it interrupted is not passed on further: every subscriber's last value is the property's.
template <typename T>
class ReactiveProperty {
 public:
  ReactiveProperty() requires std::default_initializable<T> : ReactiveProperty(T{}) {}
  explicit ReactiveProperty(T initial) : _state(std::make_shared<Detail::PropertyState<T>>(std::move(initial))) {}
  // Not copyable: a copy would be a second property that nobody listens to.
  ReactiveProperty(const ReactiveProperty&) = delete;
  /// Takes other's value, as copying a component's fields does; the subscribers stay.
  ReactiveProperty& operator=(const ReactiveProperty& other) {
    if (this != &other) SetValue(other.Value());
    return *this;
  }

  const T& Value() const { return _state->value; }
  /// Tells the subscribers only when value differs from the one held.
  void SetValue(T value) {
    if (value == _state->value) return;
    _state->value = std::move(value);
    const T current = _state->value;
    _state->Raise(current, true);
  }

  /// The current value at once on subscription, then each change.
  Observable<T> AsObservable() const { return Detail::PropertyState<T>::Stream(_state); }
  template <typename OnNext>
  Subscription Subscribe(const Engine::Object& owner, OnNext onNext) const {
    return AsObservable().Subscribe(owner, std::move(onNext));
  }

 private:
  friend class ReadOnlyReactiveProperty<T>;
  std::shared_ptr<Detail::PropertyState<T>> _state;
};

/// Reads a property and hears its changes, without the right to set it. It may outlive the property: it then
/// keeps the last value, and nothing changes any more.
template <typename T>
class ReadOnlyReactiveProperty {
 public:
  ReadOnlyReactiveProperty(const ReactiveProperty<T>& property) : _state(property._state) {}

  const T& Value() const { return _state->value; }
  Observable<T> AsObservable() const { return Detail::PropertyState<T>::Stream(_state); }
  template <typename OnNext>
  Subscription Subscribe(const Engine::Object& owner, OnNext onNext) const {
    return AsObservable().Subscribe(owner, std::move(onNext));
  }

 private:
  std::shared_ptr<Detail::PropertyState<T>> _state;
};

}  // namespace Reactive

namespace Engine {

/// A property as a field of content: read and written as its value. Reading sets the value, so anyone
/// already subscribed hears it.
template <typename T>
struct FieldCodec<Reactive::ReactiveProperty<T>> {
  static constexpr std::string_view expected = FieldCodec<T>::expected;
  static void Read(Reactive::ReactiveProperty<T>& field, const Value& value, LoadContext& context) {
    T read = field.Value();
    FieldCodec<T>::Read(read, value, context);
    field.SetValue(std::move(read));
  }
  static Value Write(const Reactive::ReactiveProperty<T>& field) { return FieldCodec<T>::Write(field.Value()); }
};

}  // namespace Engine
