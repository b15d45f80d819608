#pragma once
/// The lazy ranges that SequenceExtensions returns for passing, picking, computing and pairing items. Each reads its
/// source only while it is walked, and again from the start on every walk; each keeps its source as std::views::all
/// does, so a temporary source lives inside it. Walking never recurses, however long the source.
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

#include "foundation/utils/cast_extensions.h"
#include "foundation/utils/sequence_view_support.h"

namespace Vexmoor::Utils::SequenceExtensions {

/// Every item of V unchanged, calling the action on each as the walk reaches it.
template <std::ranges::view V, typename F>
requires std::ranges::forward_range<V> && std::invocable<F&, std::ranges::range_reference_t<V>>
class ApplyView : public Detail::SequenceView<ApplyView<V, F>> {
 public:
  ApplyView() = default;
  ApplyView(V base, F action) : _base(std::move(base)), _action(std::move(action)) {}

  class Iterator
      : public Detail::SequenceIterator<Iterator, std::ranges::range_value_t<V>, std::ranges::range_difference_t<V>> {
   public:
    Iterator() = default;
    explicit Iterator(ApplyView& parent)
        : _parent(&parent), _current(std::ranges::begin(parent._base)), _end(std::ranges::end(parent._base)) {
      Arrive();
    }

    std::ranges::range_reference_t<V> operator*() const { return *_current; }
    Iterator& operator++() {
      ++_current;
      Arrive();
      return *this;
    }
    friend bool operator==(const Iterator& a, const Iterator& b) { return a._current == b._current; }
    friend bool operator==(const Iterator& a, std::default_sentinel_t) { return a._current == a._end; }

   private:
    void Arrive() {
      if (_current != _end) std::invoke(*_parent->_action, *_current);
    }

    ApplyView* _parent = nullptr;
    std::ranges::iterator_t<V> _current{};
    std::ranges::sentinel_t<V> _end{};
  };

 private:
  V _base;
  Detail::Box<F> _action;
};

namespace Detail {

/// What a selector's result R gives when present: the value inside an optional, else R itself.
template <typename R>
struct Selected {
  using type = R;
};
template <typename U>
struct Selected<std::optional<U>> {
  using type = U;
};

}  // namespace Detail

/// The present results of the selector over the items of V: an optional's value, or a handle that is not empty.
template <std::ranges::view V, typename F, typename Present>
requires std::ranges::forward_range<V> && std::invocable<F&, std::ranges::range_reference_t<V>>
class SelectPresentView : public Detail::SequenceView<SelectPresentView<V, F, Present>> {
  using Result = std::remove_cvref_t<std::invoke_result_t<F&, std::ranges::range_reference_t<V>>>;

 public:
  using Item = typename Detail::Selected<Result>::type;

  SelectPresentView() = default;
  SelectPresentView(V base, F selector) : _base(std::move(base)), _selector(std::move(selector)) {}

  class Iterator : public Detail::SequenceIterator<Iterator, Item, std::ranges::range_difference_t<V>> {
   public:
    Iterator() = default;
    explicit Iterator(SelectPresentView& parent)
        : _parent(&parent), _current(std::ranges::begin(parent._base)), _end(std::ranges::end(parent._base)) {
      Seek();
    }

    /// A copy: the selector's result is kept in the iterator, so a reference would not outlive it.
    Item operator*() const { return *_item; }  // NOLINT(bugprone-unchecked-optional-access): set at each item
    Iterator& operator++() {
      ++_current;
      Seek();
      return *this;
    }
    friend bool operator==(const Iterator& a, const Iterator& b) { return a._current == b._current; }
    friend bool operator==(const Iterator& a, std::default_sentinel_t) { return a._current == a._end; }

   private:
    /// Moves to the first item from here on whose result is present, calling the selector once for each.
    void Seek() {
      for (; _current != _end; ++_current) {
        Result result = std::invoke(*_parent->_selector, *_current);
        if (!Present{}(result)) continue;
        if constexpr (CastExtensions::Detail::IsOptional<Result>::value) {
          _item.emplace(std::move(*result));  // NOLINT(bugprone-unchecked-optional-access): Present holds it
        } else {
          _item.emplace(std::move(result));
        }
        return;
      }
      _item.reset();
    }

    SelectPresentView* _parent = nullptr;
    std::ranges::iterator_t<V> _current{};
    std::ranges::sentinel_t<V> _end{};
    std::optional<Item> _item;
  };

 private:
  V _base;
  Detail::Box<F> _selector;
};

/// The items of V at positions 0, period, 2 period ...; period is positive.
template <std::ranges::view V>
requires std::ranges::forward_range<V>
class NthView : public Detail::SequenceView<NthView<V>> {
 public:
  NthView() = default;
  NthView(V base, std::ranges::range_difference_t<V> period) : _base(std::move(base)), _period(period) {}

  class Iterator
      : public Detail::SequenceIterator<Iterator, std::ranges::range_value_t<V>, std::ranges::range_difference_t<V>> {
   public:
    Iterator() = default;
    explicit Iterator(NthView& parent)
        : _current(std::ranges::begin(parent._base)), _end(std::ranges::end(parent._base)), _period(parent._period) {}

    std::ranges::range_reference_t<V> operator*() const { return *_current; }
    /// Steps over every item up to the next selected one, so the source is read to its end.
    Iterator& operator++() {
      std::ranges::advance(_current, _period, _end);
      return *this;
    }
    friend bool operator==(const Iterator& a, const Iterator& b) { return a._current == b._current; }
    friend bool operator==(const Iterator& a, std::default_sentinel_t) { return a._current == a._end; }

   private:
    std::ranges::iterator_t<V> _current{};
    std::ranges::sentinel_t<V> _end{};
    std::ranges::range_difference_t<V> _period = 1;
  };

 private:
  V _base;
  std::ranges::range_difference_t<V> _period = 1;
};

/// The first item of V, then for each later item b after a: func(a, b), then b. n items give 2n - 1.
template <std::ranges::view V, typename F>
requires std::ranges::forward_range<V> &&
    std::invocable<F&, std::ranges::range_reference_t<V>, std::ranges::range_reference_t<V>>
class BetweenView : public Detail::SequenceView<BetweenView<V, F>> {
 public:
  using Item = std::ranges::range_value_t<V>;

  BetweenView() = default;
  BetweenView(V base, F func) : _base(std::move(base)), _func(std::move(func)) {}

  class Iterator : public Detail::SequenceIterator<Iterator, Item, std::ranges::range_difference_t<V>> {
   public:
    Iterator() = default;
    explicit Iterator(BetweenView& parent)
        : _parent(&parent), _current(std::ranges::begin(parent._base)), _end(std::ranges::end(parent._base)) {}

    /// func runs when an in-between position is first read.
    Item operator*() const {
      if (!_between) return Item(*_current);
      if (!_computed) _computed.emplace(std::invoke(*_parent->_func, *_previous, *_current));
      return *_computed;
    }
    Iterator& operator++() {
      _computed.reset();
      if (_between) {
        _between = false;
      } else {
        _previous = _current;
        _between = ++_current != _end;
      }
      return *this;
    }
    friend bool operator==(const Iterator& a, const Iterator& b) {
      return a._current == b._current && a._between == b._between;
    }
    friend bool operator==(const Iterator& a, std::default_sentinel_t) { return a._current == a._end; }

   private:
    BetweenView* _parent = nullptr;
    std::ranges::iterator_t<V> _current{};
    std::ranges::sentinel_t<V> _end{};
    std::ranges::iterator_t<V> _previous{};
    bool _between = false;  // at func(previous, current), before current itself
    mutable std::optional<Item> _computed;
  };

 private:
  V _base;
  Detail::Box<F> _func;
};

/// Pairs of the items of A and B at equal positions, as long as both last.
template <std::ranges::view A, std::ranges::view B>
requires std::ranges::forward_range<A> && std::ranges::forward_range<B>
class ZipPairView : public Detail::SequenceView<ZipPairView<A, B>> {
 public:
  using Item = std::pair<std::ranges::range_value_t<A>, std::ranges::range_value_t<B>>;

  ZipPairView() = default;
  ZipPairView(A first, B second) : _first(std::move(first)), _second(std::move(second)) {}

  class Iterator : public Detail::SequenceIterator<Iterator, Item> {
   public:
    Iterator() = default;
    explicit Iterator(ZipPairView& parent)
        : _first(std::ranges::begin(parent._first)),
          _firstEnd(std::ranges::end(parent._first)),
          _second(std::ranges::begin(parent._second)),
          _secondEnd(std::ranges::end(parent._second)) {}

    Item operator*() const { return Item(*_first, *_second); }
    Iterator& operator++() {
      ++_first;
      ++_second;
      return *this;
    }
    friend bool operator==(const Iterator& a, const Iterator& b) { return a._first == b._first; }
    friend bool operator==(const Iterator& a, std::default_sentinel_t) {
      return a._first == a._firstEnd || a._second == a._secondEnd;
    }

   private:
    std::ranges::iterator_t<A> _first{};
    std::ranges::sentinel_t<A> _firstEnd{};
    std::ranges::iterator_t<B> _second{};
    std::ranges::sentinel_t<B> _secondEnd{};
  };

 private:
  A _first;
  B _second;
};

}  // namespace Vexmoor::Utils::SequenceExtensions
