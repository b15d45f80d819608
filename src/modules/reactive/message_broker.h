#pragma once
/// MessageBroker: delivers each published message to everyone who receives messages of exactly its type.
/// The application's own broker is Application::Service<Reactive::MessageBroker>().
#include <memory>
#include <type_traits>
#include <typeindex>
#include <utility>
#include <vector>

#include "engine/core/ref.h"
#include "modules/reactive/observable.h"
#include "modules/reactive/subject.h"

namespace Engine {
class Application;
}

namespace Reactive {

/// Delivery is synchronous, in the order of subscription, with a Subject's rules. A message published before
/// anyone receives its type is lost.
class MessageBroker final : public Engine::Object {
 public:
  MessageBroker() = default;
  explicit MessageBroker(Engine::Application& /*app*/) {}

  template <typename T>
  void Publish(const T& message) {
    if (Subject<T>* channel = Find<T>()) channel->OnNext(message);
  }

  template <typename T>
  Observable<T> Receive() {
    if (Subject<T>* channel = Find<T>()) return channel->AsObservable();
    auto made = std::make_unique<Channel<T>>();
    Observable<T> stream = made->subject.AsObservable();
    _channels.emplace_back(std::type_index(typeid(T)), std::move(made));
    return stream;
  }

 private:
  struct ChannelBase {
    virtual ~ChannelBase() = default;
  };
  template <typename T>
  struct Channel final : ChannelBase {
    Subject<T> subject;
  };

  // Few types, looked up by equality: nothing here depends on the order of hashes or addresses.
  template <typename T>
  Subject<T>* Find() {
    static_assert(std::is_same_v<T, std::remove_cvref_t<T>>);
    for (auto& [type, channel] : _channels) {
      if (type == std::type_index(typeid(T))) return &static_cast<Channel<T>*>(channel.get())->subject;
    }
    return nullptr;
  }

  std::vector<std::pair<std::type_index, std::unique_ptr<ChannelBase>>> _channels;
};

}  // namespace Reactive
