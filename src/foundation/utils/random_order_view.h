#pragma once
/// RandomOrderView: a sequence's items in an order drawn anew on every walk.
#include <algorithm>
#include <concepts>
#include <cstddef>
#include <functional>
#include <iterator>
#include <memory>
#include <optional>
#include <ranges>
#include <type_traits>
#include <utility>
#include <vector>

#include "foundation/utils/sequence_view_support.h"

namespace Vexmoor::Utils::SequenceExtensions {

/// The items of V in a random order, drawn anew on every walk: each item gets a key from the shared generator, in
/// [0, 2147483647), and the items come out by ascending key, equal keys in source order. Holds the whole source
/// while walked.
template <std::ranges::view V>
requires std::ranges::input_range<V> && std::copy_constructible<std::ranges::range_value_t<V>>
class RandomOrderView : public std::ranges::view_interface<RandomOrderView<V>> {
 public:
  using Item = std::ranges::range_value_t<V>;

  RandomOrderView() = default;
  explicit RandomOrderView(V base) : _base(std::move(base)) {}

  class Iterator : public Detail::SequenceIterator<Iterator, Item> {
   public:
    Iterator() = default;
    explicit Iterator(std::shared_ptr<const std::vector<Item>> items) : _items(std::move(items)) {}

    const Item& operator*() const { return (*_items)[_index]; }
    Iterator& operator++() {
      ++_index;
      return *this;
    }
    friend bool operator==(const Iterator& a, const Iterator& b) { return a._index == b._index; }
    friend bool operator==(const Iterator& a, std::default_sentinel_t) {
      return a._items == nullptr || a._index == a._items->size();
    }

   private:
    std::shared_ptr<const std::vector<Item>> _items;  // this walk's order, shared by copies of the iterator
    std::size_t _index = 0;
  };

  Iterator begin() {
    Engine::SystemRandom& random = Detail::SharedRandom();
    std::vector<std::pair<int, Item>> keyed;
    for (auto&& item : _base) keyed.emplace_back(random.Next(), std::forward<decltype(item)>(item));
    std::ranges::stable_sort(keyed, {}, &std::pair<int, Item>::first);
    auto items = std::make_shared<std::vector<Item>>();
    items->reserve(keyed.size());
    for (auto& [key, item] : keyed) items->push_back(std::move(item));
    return Iterator(std::move(items));
  }
  std::default_sentinel_t end() { return {}; }

 private:
  V _base;
};

}  // namespace Vexmoor::Utils::SequenceExtensions
