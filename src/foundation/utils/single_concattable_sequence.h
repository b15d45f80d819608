#pragma once
/// SingleConcattableSequence: a sequence followed by items appended to it in place.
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

/// A source followed by the items appended to it, which ConcatOne grows in place: appending to a wrapper adds to
/// that same object, so every holder of it sees the new item. It owns its appended items (so it is a range, not a
/// view) and keeps its source as std::views::all does. Appending while it is walked is not supported.
template <std::ranges::view V>
requires std::ranges::forward_range<V>
class SingleConcattableSequence {
 public:
  using Item = std::ranges::range_value_t<V>;
  using Reference = std::common_reference_t<std::ranges::range_reference_t<V>, Item&>;

  SingleConcattableSequence(V source, Item item) : _source(std::move(source)) {
    _concattedItems.push_back(std::move(item));
  }

  /// Appends item and returns this same wrapper.
  SingleConcattableSequence& AddItem(Item item) {
    _concattedItems.push_back(std::move(item));
    return *this;
  }

  class Iterator : public Detail::SequenceIterator<Iterator, Item> {
   public:
    Iterator() = default;
    explicit Iterator(SingleConcattableSequence& parent)
        : _parent(&parent), _current(std::ranges::begin(parent._source)), _end(std::ranges::end(parent._source)) {}

    Reference operator*() const {
      if (_current != _end) return *_current;
      return _parent->_concattedItems[_index];
    }
    Iterator& operator++() {
      if (_current != _end) {
        ++_current;
      } else {
        ++_index;
      }
      return *this;
    }
    friend bool operator==(const Iterator& a, const Iterator& b) {
      return a._current == b._current && a._index == b._index;
    }
    friend bool operator==(const Iterator& a, std::default_sentinel_t) { return a.AtEnd(); }

   private:
    bool AtEnd() const { return _current == _end && _index == _parent->_concattedItems.size(); }

    SingleConcattableSequence* _parent = nullptr;
    std::ranges::iterator_t<V> _current{};
    std::ranges::sentinel_t<V> _end{};
    std::size_t _index = 0;  // into the appended items, once the source has ended
  };

  Iterator begin() { return Iterator(*this); }
  std::default_sentinel_t end() { return {}; }

 private:
  V _source;
  std::vector<Item> _concattedItems;
};

}  // namespace Vexmoor::Utils::SequenceExtensions
