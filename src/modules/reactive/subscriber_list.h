#pragma once
/// The subscribers of one subject or property, in the order they came, safe to change while it is raised.
#include <algorithm>
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "modules/reactive/observer.h"

namespace Reactive::Detail {

template <typename T>
class SubscriberList : public std::enable_shared_from_this<SubscriberList<T>> {
 public:
  /// One subscriber's place in the list; disposing it takes the subscriber out. The list owns it, and with
  /// it the subscriber's chain.
  struct Entry final : Disposable {
    Entry(ObserverPtr<T> sink_, std::weak_ptr<SubscriberList> list_) : sink(std::move(sink_)), list(std::move(list_)) {}
    void Dispose() override {
      if (removed) return;
      removed = true;
      if (auto held = list.lock()) held->Removed();
    }

    ObserverPtr<T> sink;
    std::weak_ptr<SubscriberList> list;
    bool removed = false;
  };

  virtual ~SubscriberList() = default;

  void Add(const ObserverPtr<T>& sink) {
    auto entry = std::make_shared<Entry>(sink, this->weak_from_this());
    _entries.push_back(entry);
    sink->OnSubscribe(Link(std::static_pointer_cast<Disposable>(entry)));
  }

  /// Passes value to every subscriber that was there when it started and is still there. With latestOnly, a
  /// newer value raised from inside a subscriber ends this raise: everyone left has been given the newer one.
  void Raise(const T& value, bool latestOnly) {
    auto keep = this->shared_from_this();  // a subscriber may drop the list's owner
    const std::uint64_t generation = ++_generation;
    RaiseGuard guard(*this);
    const std::size_t count = _entries.size();
    for (std::size_t i = 0; i < count; ++i) {
      if (latestOnly && _generation != generation) return;
      // The entry stays put while raising even if a new subscriber makes the list grow.
      Entry* entry = _entries[i].get();
      if (!entry->removed) entry->sink->OnNext(value);
    }
  }

 private:
  struct RaiseGuard {
    explicit RaiseGuard(SubscriberList& list_) : list(list_) { ++list._raising; }
    ~RaiseGuard() {
      if (--list._raising == 0 && list._dirty) list.Compact();
    }
    SubscriberList& list;
  };

  void Removed() {
    _dirty = true;
    if (_raising == 0) Compact();
  }

  // Drops one entry at a time, with the list consistent before each entry's chain is destroyed: destroying a
  // subscriber's handlers may dispose or add subscriptions of this same list.
  void Compact() {
    _dirty = false;
    while (_raising == 0) {
      auto found = std::find_if(_entries.begin(), _entries.end(), [](const auto& entry) { return entry->removed; });
      if (found == _entries.end()) return;
      std::shared_ptr<Entry> dropped = std::move(*found);
      _entries.erase(found);
      dropped.reset();
    }
  }

  std::vector<std::shared_ptr<Entry>> _entries;
  std::uint64_t _generation = 0;
  int _raising = 0;
  bool _dirty = false;
};

}  // namespace Reactive::Detail
