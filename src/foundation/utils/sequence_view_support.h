#pragma once
/// What the lazy sequence views share: the members common to their iterators and to their views, a holder that lets
/// a view keep a lambda and still be assigned, and the generator that the sequence operations draw from when a
/// caller gives none.
#include <concepts>
#include <cstddef>
#include <iterator>
#include <optional>
#include <ranges>
#include <type_traits>
#include <utility>

#include "engine/core/random.h"

namespace Vexmoor::Utils::SequenceExtensions {

namespace Detail {

/// The base of a view's iterator, Derived: its concept and types, and the postfix step, which gives a copy from
/// before Derived's own prefix step.
template <typename Derived, typename Value, typename Difference = std::ptrdiff_t,
          typename Concept = std::forward_iterator_tag>
class SequenceIterator {
 public:
  using iterator_concept = Concept;
  using value_type = Value;
  using difference_type = Difference;

  friend Derived operator++(Derived& iterator, int) {
    Derived before = iterator;
    ++iterator;
    return before;
  }

 private:
  SequenceIterator() = default;
  friend Derived;
};

/// The base of a view, Derived, whose walk starts at Derived::Iterator(view) and ends where that iterator equals
/// std::default_sentinel.
template <typename Derived>
class SequenceView : public std::ranges::view_interface<Derived> {
 public:
  auto begin() { return typename Derived::Iterator(static_cast<Derived&>(*this)); }
  std::default_sentinel_t end() { return {}; }

 private:
  SequenceView() = default;
  friend Derived;
};

/// Holds a function object so that the view holding it can be assigned, as views must, even when the function is
/// a lambda (which cannot be).
template <typename F>
class Box {
 public:
  Box() requires std::default_initializable<F> : _value(std::in_place) {}
  explicit Box(F value) : _value(std::move(value)) {}
  Box(const Box&) = default;
  Box(Box&&) = default;
  Box& operator=(const Box& other) requires std::copy_constructible<F> {
    if (this != &other) Assign(other._value);
    return *this;
  }
  Box& operator=(Box&& other) noexcept(std::is_nothrow_move_constructible_v<F>) {
    if (this != &other) Assign(std::move(other._value));
    return *this;
  }

  // Engaged from construction on, unless a copy in an assignment threw, after which the view is not used.
  F& operator*() { return *_value; }              // NOLINT(bugprone-unchecked-optional-access): engaged, as above
  const F& operator*() const { return *_value; }  // NOLINT(bugprone-unchecked-optional-access): engaged, as above

 private:
  template <typename Optional>
  void Assign(Optional&& value) {
    if (value) {
      _value.emplace(*std::forward<Optional>(value));
    } else {
      _value.reset();
    }
  }

  std::optional<F> _value;
};

/// The generator that SequenceExtensions draws from when the caller gives none: a service of the Application alive
/// now, made on first use with the default seed.
Engine::SystemRandom& SharedRandom();

}  // namespace Detail

}  // namespace Vexmoor::Utils::SequenceExtensions
