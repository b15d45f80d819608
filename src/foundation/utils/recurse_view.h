#pragma once
/// RecurseView: a lazy depth-first walk of a tree that keeps its own stack.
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

namespace Detail {

/// The iterator concept a view built on an iterator of V can honour: forward when V is forward, else input.
template <typename V>
using IteratorConcept =
    std::conditional_t<std::ranges::forward_range<V>, std::forward_iterator_tag, std::input_iterator_tag>;

}  // namespace Detail

/// A depth-first, pre-order walk of the tree below an item: the item, then the walk below each of its children in
/// order. The children of an item are asked for only when the walk moves past it, and read one at a time. The walk
/// keeps its own stack, so a deep tree costs memory, not call depth.
template <std::copy_constructible T, typename Recursor>
requires std::invocable<Recursor&, const T&> && std::ranges::viewable_range<std::invoke_result_t<Recursor&, const T&>>
class RecurseView : public Detail::SequenceView<RecurseView<T, Recursor>> {
  using Children = std::views::all_t<std::invoke_result_t<Recursor&, const T&>>;
  /// Children whose iterators live apart from the range object are kept as they are; others (a list returned by
  /// value) are shared between copies of a walk, so that their iterators stay valid.
  static constexpr bool borrowed = std::ranges::borrowed_range<Children>;
  using Held = std::conditional_t<borrowed, Children, std::shared_ptr<Children>>;

 public:
  using Reference = std::common_reference_t<const T&, std::ranges::range_reference_t<Children>>;

  RecurseView() = default;
  RecurseView(T initial, Recursor recursor) : _initial(std::move(initial)), _recursor(std::move(recursor)) {}

  class Iterator : public Detail::SequenceIterator<Iterator, T, std::ptrdiff_t, Detail::IteratorConcept<Children>> {
   public:
    Iterator() = default;
    explicit Iterator(RecurseView& parent) : _parent(&parent) {}

    Reference operator*() const {
      if (_frames.empty()) return _parent->_initial;
      return *_frames.back().current;
    }
    Iterator& operator++() {
      ++_position;
      Frame below(std::invoke(*_parent->_recursor, **this));
      if (below.current != below.end) {
        _frames.push_back(std::move(below));
        return *this;
      }
      while (!_frames.empty()) {
        if (++_frames.back().current != _frames.back().end) return *this;
        _frames.pop_back();
      }
      _done = true;
      return *this;
    }
    /// Two positions of one walk are equal when as many items lie before them.
    friend bool operator==(const Iterator& a, const Iterator& b) { return a._position == b._position; }
    friend bool operator==(const Iterator& a, std::default_sentinel_t) { return a._done; }

   private:
    struct Frame {
      template <typename Result>
      requires(!std::same_as<std::remove_cvref_t<Result>, Frame>) explicit Frame(Result&& result)
          : children(Hold(std::forward<Result>(result))) {
        current = std::ranges::begin(Range());
        end = std::ranges::end(Range());
      }
      template <typename Result>
      static Held Hold(Result&& result) {
        if constexpr (borrowed) {
          return std::views::all(std::forward<Result>(result));
        } else {
          return std::make_shared<Children>(std::views::all(std::forward<Result>(result)));
        }
      }
      Children& Range() {
        if constexpr (borrowed) {
          return children;
        } else {
          return *children;
        }
      }

      Held children;
      std::ranges::iterator_t<Children> current;
      std::ranges::sentinel_t<Children> end;
    };

    RecurseView* _parent = nullptr;
    std::vector<Frame> _frames;  // the children being walked at each depth below the initial item
    std::ptrdiff_t _position = 0;
    bool _done = false;
  };

 private:
  T _initial;
  Detail::Box<Recursor> _recursor;
};

}  // namespace Vexmoor::Utils::SequenceExtensions
