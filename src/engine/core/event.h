#pragma once
/// Event<Args...>: a list of handlers raised together, safe to change while it is being raised.
#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/ref.h"

namespace Engine {

namespace Detail {
struct EventCoreBase {
  virtual ~EventCoreBase() = default;
  virtual void Remove(std::uint64_t id) = 0;
};
}  // namespace Detail

/// Names one handler of one event. Removing it after the event has gone does nothing.
class EventHandle {
 public:
  EventHandle() = default;
  EventHandle(std::weak_ptr<Detail::EventCoreBase> core, std::uint64_t id) : _core(std::move(core)), _id(id) {}
  void Remove() {
    if (auto core = _core.lock()) core->Remove(_id);
    _core.reset();
  }
  bool IsSet() const { return !_core.expired(); }

 private:
  std::weak_ptr<Detail::EventCoreBase> _core;
  std::uint64_t _id = 0;
};

/// Handlers run in the order they were added. One added while the event is raised is not called that time;
/// one removed is not called again. A handler with an owner is dropped once its owner is destroyed.
template <typename... Args>
class Event {
 public:
  using Handler = std::function<void(Args...)>;

  Event() = default;
  Event(const Event&) = delete;
  Event& operator=(const Event&) = delete;
  Event(Event&&) noexcept = default;
  Event& operator=(Event&&) noexcept = default;

  EventHandle Add(Handler handler) { return AddEntry(nullptr, nullptr, std::move(handler)); }

  /// The handler ends with owner.
  EventHandle Add(const Object& owner, Handler handler) {
    return AddEntry(owner.GetAnchor(), nullptr, std::move(handler));
  }

  /// Calls owner->method; the same pair removes it again.
  template <typename C>
  EventHandle Add(C* owner, void (C::*method)(Args...)) {
    return AddEntry(ObjectOf(owner)->GetAnchor(), MethodKey(owner, method),
                    [owner, method](Args... args) { (owner->*method)(args...); });
  }
  template <typename C>
  EventHandle Add(C* owner, void (C::*method)()) requires(sizeof...(Args) > 0) {
    return AddEntry(ObjectOf(owner)->GetAnchor(), MethodKey(owner, method),
                    [owner, method](Args...) { (owner->*method)(); });
  }

  /// Removes the handler that Add(owner, method) added.
  template <typename C, typename M>
  void Remove(C* owner, M method) {
    if (!_core) return;
    auto key = MethodKey(owner, method);
    for (auto& entry : _core->entries) {
      if (!entry.removed && entry.key == key) {
        _core->Remove(entry.id);
        return;
      }
    }
  }

  void Raise(Args... args) {
    if (!_core) return;
    std::shared_ptr<Core> core = _core;  // keeps the list alive if a handler destroys this event
    ++core->raising;
    const std::size_t count = core->entries.size();
    try {
      for (std::size_t i = 0; i < count; ++i) {
        auto& entry = core->entries[i];
        if (entry.removed) continue;
        if (entry.owner != nullptr && entry.owner->target == nullptr) {
          entry.removed = true;
          continue;
        }
        Handler* handler = entry.handler.get();  // stays put if a handler adds another and the list grows
        (*handler)(args...);
      }
    } catch (...) {
      core->EndRaise();
      throw;
    }
    core->EndRaise();
  }
  void operator()(Args... args) { Raise(args...); }

  /// Handlers still listening.
  int Count() const {
    if (!_core) return 0;
    int count = 0;
    for (const auto& entry : _core->entries) {
      count += (!entry.removed && (entry.owner == nullptr || entry.owner->target != nullptr)) ? 1 : 0;
    }
    return count;
  }
  void Clear() {
    if (!_core) return;
    for (auto& entry : _core->entries) entry.removed = true;
    _core->Compact();
  }

 private:
  struct MethodId {
    const void* owner = nullptr;
    std::uintptr_t method[2] = {0, 0};
    bool operator==(const MethodId&) const = default;
  };
  struct Entry {
    std::uint64_t id;
    Detail::Anchor* owner;  // a holder of the anchor, released with the entry
    MethodId key;
    std::unique_ptr<Handler> handler;
    bool removed = false;

    Entry(std::uint64_t id, Detail::Anchor* owner, MethodId key, Handler handler)
        : id(id), owner(owner), key(key), handler(std::make_unique<Handler>(std::move(handler))) {
      if (owner != nullptr) ++owner->holders;
    }
    Entry(Entry&& other) noexcept
        : id(other.id),
          owner(std::exchange(other.owner, nullptr)),
          key(other.key),
          handler(std::move(other.handler)),
          removed(other.removed) {}
    Entry& operator=(Entry&& other) noexcept {
      if (this != &other) {
        if (owner != nullptr) Detail::ReleaseAnchor(owner);
        id = other.id;
        owner = std::exchange(other.owner, nullptr);
        key = other.key;
        handler = std::move(other.handler);
        removed = other.removed;
      }
      return *this;
    }
    ~Entry() {
      if (owner != nullptr) Detail::ReleaseAnchor(owner);
    }
  };
  struct Core final : Detail::EventCoreBase {
    std::vector<Entry> entries;
    std::uint64_t nextId = 1;
    int raising = 0;

    void Remove(std::uint64_t id) override {
      for (auto& entry : entries) {
        if (entry.id == id) entry.removed = true;
      }
      if (raising == 0) Compact();
    }
    void EndRaise() {
      if (--raising == 0) Compact();
    }
    void Compact() {
      if (raising != 0) return;
      std::erase_if(entries, [](const Entry& entry) {
        return entry.removed || (entry.owner != nullptr && entry.owner->target == nullptr);
      });
    }
  };

  template <typename C, typename M>
  static MethodId MethodKey(C* owner, M method) {
    static_assert(sizeof(M) <= sizeof(MethodId::method));
    MethodId id;
    id.owner = owner;
    std::memcpy(id.method, &method, sizeof(M));
    return id;
  }

  EventHandle AddEntry(Detail::Anchor* owner, MethodId key, Handler handler) {
    if (!_core) _core = std::make_shared<Core>();
    const std::uint64_t id = _core->nextId++;
    _core->entries.emplace_back(id, owner, key, std::move(handler));
    return EventHandle(_core, id);
  }
  EventHandle AddEntry(Detail::Anchor* owner, std::nullptr_t, Handler handler) {
    return AddEntry(owner, MethodId{}, std::move(handler));
  }

  std::shared_ptr<Core> _core;
};

}  // namespace Engine
