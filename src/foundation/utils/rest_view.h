#pragma once
/// RestView: the rest of a walk already under way, read through the caller's own iterator.
#include <iterator>
#include <ranges>
#include <utility>

namespace Vexmoor::Utils::SequenceExtensions {

/// The rest of a walk already under way: the items from enumerator to end, read by moving the caller's own
/// iterator, which stays the caller's. Meant to be walked once; enumerator must outlive it.
template <std::input_iterator I, std::sentinel_for<I> S>
class RestView : public std::ranges::view_interface<RestView<I, S>> {
 public:
  RestView() = default;
  RestView(I& enumerator, S end) : _enumerator(&enumerator), _end(std::move(end)) {}

  class Iterator {
   public:
    using iterator_concept = std::input_iterator_tag;
    using value_type = std::iter_value_t<I>;
    using difference_type = std::iter_difference_t<I>;

    Iterator() = default;
    explicit Iterator(const RestView& parent) : _parent(&parent) {}

    std::iter_reference_t<I> operator*() const { return **_parent->_enumerator; }
    Iterator& operator++() {
      ++*_parent->_enumerator;
      return *this;
    }
    void operator++(int) { ++*this; }
    friend bool operator==(const Iterator& a, std::default_sentinel_t) { return a.AtEnd(); }

   private:
    bool AtEnd() const { return *_parent->_enumerator == _parent->_end; }

    const RestView* _parent = nullptr;
  };

  Iterator begin() const { return Iterator(*this); }
  std::default_sentinel_t end() const { return {}; }

 private:
  I* _enumerator = nullptr;
  S _end{};
};

}  // namespace Vexmoor::Utils::SequenceExtensions
