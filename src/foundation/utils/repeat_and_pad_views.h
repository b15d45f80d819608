#pragma once
/// The lazy ranges that SequenceExtensions returns for repeating and padding a sequence and for the cells of a
/// two-dimensional array. Each reads its source only while it is walked, and again from the start on every walk;
/// each keeps its source as std::views::all does, so a temporary source lives inside it.
#include <concepts>
#include <cstddef>
#include <functional>
#include <iterator>
#include <optional>
#include <ranges>
#include <stdexcept>
#include <type_traits>
#include <utility>

#include "foundation/utils/sequence_view_support.h"

namespace Vexmoor::Utils::SequenceExtensions {

/// The items of V, then the source again from its start: times + 1 passes, or for ever when times is absent.
/// An endless repeat ends at a pass that yields nothing, so an empty source gives an empty result.
template <std::ranges::view V>
requires std::ranges::forward_range<V>
class RepeatView : public std::ranges::view_interface<RepeatView<V>> {
 public:
  RepeatView() = default;
  RepeatView(V base, std::optional<int> times) : _base(std::move(base)), _times(times) {}

  class Iterator
      : public Detail::SequenceIterator<Iterator, std::ranges::range_value_t<V>, std::ranges::range_difference_t<V>> {
   public:
    Iterator() = default;
    explicit Iterator(RepeatView& parent) : _parent(&parent), _end(std::ranges::end(parent._base)) { StartPass(); }

    std::ranges::range_reference_t<V> operator*() const { return *_current; }
    Iterator& operator++() {
      if (++_current == _end) {
        ++_pass;
        StartPass();
      }
      return *this;
    }
    friend bool operator==(const Iterator& a, const Iterator& b) {
      return a._done == b._done && (a._done || (a._pass == b._pass && a._current == b._current));
    }
    friend bool operator==(const Iterator& a, std::default_sentinel_t) { return a._done; }

   private:
    /// Starts pass number _pass, skipping passes that yield nothing.
    void StartPass() {
      const std::optional<int> times = _parent->_times;
      for (;; ++_pass) {
        if (times && _pass > static_cast<long long>(*times)) break;
        _current = std::ranges::begin(_parent->_base);
        if (_current != _end) return;
        if (!times) break;
      }
      _done = true;
    }

    RepeatView* _parent = nullptr;
    std::ranges::iterator_t<V> _current{};
    std::ranges::sentinel_t<V> _end{};
    long long _pass = 0;
    bool _done = false;
  };

  /// Throws std::out_of_range naming times when times is negative.
  Iterator begin() {
    if (_times && *_times < 0) throw std::out_of_range("times must not be negative");
    return Iterator(*this);
  }
  std::default_sentinel_t end() { return {}; }

 private:
  V _base;
  std::optional<int> _times;
};

/// The cells of a two-dimensional array a[x][y], the first index varying fastest. Both sizes are read again at
/// each step; a row shorter than the first throws std::out_of_range when the walk reaches its gap.
template <std::ranges::view V>
requires std::ranges::random_access_range<V> && std::ranges::sized_range<V> &&
    std::is_lvalue_reference_v<std::ranges::range_reference_t<V>> &&
    std::ranges::random_access_range<std::ranges::range_reference_t<V>> &&
    std::ranges::sized_range<std::ranges::range_reference_t<V>>
class CellsView : public Detail::SequenceView<CellsView<V>> {
  using Row = std::ranges::range_reference_t<V>;

 public:
  CellsView() = default;
  explicit CellsView(V base) : _base(std::move(base)) {}

  class Iterator : public Detail::SequenceIterator<Iterator, std::ranges::range_value_t<Row>> {
   public:
    Iterator() = default;
    explicit Iterator(CellsView& parent) : _parent(&parent) {}

    std::ranges::range_reference_t<Row> operator*() const {
      Row row = std::ranges::begin(_parent->_base)[_x];
      if (_y >= static_cast<std::ptrdiff_t>(std::ranges::size(row))) {
        throw std::out_of_range("the rows of the array differ in length");
      }
      return std::ranges::begin(row)[_y];
    }
    Iterator& operator++() {
      if (++_x >= Width()) {
        _x = 0;
        ++_y;
      }
      return *this;
    }
    friend bool operator==(const Iterator& a, const Iterator& b) { return a._x == b._x && a._y == b._y; }
    friend bool operator==(const Iterator& a, std::default_sentinel_t) { return a.Width() == 0 || a._y >= a.Height(); }

   private:
    std::ptrdiff_t Width() const { return static_cast<std::ptrdiff_t>(std::ranges::size(_parent->_base)); }
    std::ptrdiff_t Height() const {
      return static_cast<std::ptrdiff_t>(std::ranges::size(*std::ranges::begin(_parent->_base)));
    }

    CellsView* _parent = nullptr;
    std::ptrdiff_t _x = 0;
    std::ptrdiff_t _y = 0;
  };

 private:
  V _base;
};

/// The items of V, then for ever the values that Pad gives, one call for each further item read. Never ends.
template <std::ranges::view V, typename Pad>
requires std::ranges::forward_range<V> && std::invocable<Pad&>
class PadView : public std::ranges::view_interface<PadView<V, Pad>> {
 public:
  using Item = std::ranges::range_value_t<V>;

  PadView() = default;
  PadView(V base, Pad pad) : _base(std::move(base)), _pad(std::move(pad)) {}

  class Iterator : public Detail::SequenceIterator<Iterator, Item, std::ranges::range_difference_t<V>> {
   public:
    Iterator() = default;
    explicit Iterator(PadView& parent)
        : _parent(&parent), _current(std::ranges::begin(parent._base)), _end(std::ranges::end(parent._base)) {}

    /// A pad value is asked for when its position is first read, so a walk cut short asks for none beyond it.
    Item operator*() const {
      if (_current != _end) return Item(*_current);
      if (!_padding) _padding.emplace(std::invoke(*_parent->_pad));
      return *_padding;
    }
    Iterator& operator++() {
      if (_current != _end) {
        ++_current;
      } else {
        ++_padded;
      }
      _padding.reset();
      return *this;
    }
    friend bool operator==(const Iterator& a, const Iterator& b) {
      return a._current == b._current && a._padded == b._padded;
    }

   private:
    PadView* _parent = nullptr;
    std::ranges::iterator_t<V> _current{};
    std::ranges::sentinel_t<V> _end{};
    long long _padded = 0;                 // pad positions passed
    mutable std::optional<Item> _padding;  // this position's pad value, once read
  };

  Iterator begin() { return Iterator(*this); }
  std::unreachable_sentinel_t end() { return {}; }

 private:
  V _base;
  Detail::Box<Pad> _pad;
};

}  // namespace Vexmoor::Utils::SequenceExtensions
