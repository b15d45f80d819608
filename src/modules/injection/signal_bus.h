#pragma once
/// SignalBus: level-wide events as plain signal classes, fired synchronously to whoever subscribed.
/// A signal must be declared in the context that fires or subscribes, or in one of its parents; subscribers
/// are kept with the declaration, so a signal declared by the project is heard across every scene.
#include <concepts>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "engine/core/event.h"
#include "engine/core/ref.h"

namespace Injection {

/// Whether firing a signal that nobody hears deserves a warning.
enum class Subscribers { Required, Optional };

class SignalBus final : public Engine::Object {
 public:
  /// parent is the bus of the parent context, which outlives this one.
  explicit SignalBus(SignalBus* parent = nullptr) : _parent(parent) {}

  /// Declaring a signal this bus already declares changes nothing.
  template <typename S>
  void Declare(Subscribers subscribers = Subscribers::Required);

  /// Every subscriber runs before Fire returns. A required-subscriber signal with none logs a warning; an
  /// optional one is silent. Throws std::logic_error when the signal is not declared.
  template <typename S>
  void Fire(const S& signal);
  template <typename S>
  void Fire() {
    Fire(S{});
  }

  /// owner->handler runs on every fire until Unsubscribe with the same pair, or until owner is destroyed.
  /// Throws std::logic_error when the signal is not declared. A handler removed while the signal fires is not
  /// called again; one added is not called that time.
  template <typename S, typename O, typename C>
  requires std::derived_from<O, C>
  void Subscribe(O* owner, void (C::*handler)(const S&)) {
    static_assert(std::derived_from<O, Engine::Object>, "a subscriber's owner is an Engine::Object");
    ChannelOf<S>("subscribe to").event.Add(static_cast<C*>(owner), handler);
  }
  template <typename S, typename O, typename C>
  requires std::derived_from<O, C>
  void Subscribe(O* owner, void (C::*handler)()) {
    static_assert(std::derived_from<O, Engine::Object>, "a subscriber's owner is an Engine::Object");
    ChannelOf<S>("subscribe to").event.Add(static_cast<C*>(owner), handler);
  }
  /// handler runs until the handle is removed or owner is destroyed.
  template <typename S>
  Engine::EventHandle Subscribe(const Engine::Object& owner, std::function<void(const S&)> handler) {
    return ChannelOf<S>("subscribe to").event.Add(owner, std::move(handler));
  }

  /// Removes what Subscribe(owner, handler) added; nothing happens when it is not subscribed.
  template <typename S, typename O, typename C>
  requires std::derived_from<O, C>
  void Unsubscribe(O* owner, void (C::*handler)(const S&)) {
    if (Channel<S>* channel = FindChannel<S>()) channel->event.Remove(static_cast<C*>(owner), handler);
  }
  template <typename S, typename O, typename C>
  requires std::derived_from<O, C>
  void Unsubscribe(O* owner, void (C::*handler)()) {
    if (Channel<S>* channel = FindChannel<S>()) channel->event.Remove(static_cast<C*>(owner), handler);
  }

 private:
  struct ChannelBase {
    virtual ~ChannelBase() = default;
  };
  template <typename S>
  struct Channel final : ChannelBase {
    Engine::Event<const S&> event;
  };
  struct Declaration {
    std::type_index type;
    Subscribers subscribers;
    std::unique_ptr<ChannelBase> channel;
  };

  const Declaration* Find(std::type_index type) const;
  [[noreturn]] static void ThrowUndeclared(std::string_view action, const std::string& signal);
  static void WarnUnheard(const std::string& signal);

  template <typename S>
  Channel<S>* FindChannel() const {
    const Declaration* declaration = Find(typeid(S));
    return declaration == nullptr ? nullptr : static_cast<Channel<S>*>(declaration->channel.get());
  }
  template <typename S>
  Channel<S>& ChannelOf(std::string_view action) const {
    Channel<S>* channel = FindChannel<S>();
    if (channel == nullptr) ThrowUndeclared(action, Engine::TypeName<S>());
    return *channel;
  }

  SignalBus* _parent;
  std::vector<Declaration> _declarations;
};

template <typename S>
void SignalBus::Declare(Subscribers subscribers) {
  for (const auto& declaration : _declarations) {
    if (declaration.type == typeid(S)) return;
  }
  _declarations.push_back(Declaration{typeid(S), subscribers, std::make_unique<Channel<S>>()});
}

template <typename S>
void SignalBus::Fire(const S& signal) {
  const Declaration* declaration = Find(typeid(S));
  if (declaration == nullptr) ThrowUndeclared("fire", Engine::TypeName<S>());
  auto& event = static_cast<Channel<S>*>(declaration->channel.get())->event;
  if (event.Count() == 0) {
    if (declaration->subscribers == Subscribers::Required) WarnUnheard(Engine::TypeName<S>());
    return;
  }
  event.Raise(signal);
}

}  // namespace Injection
