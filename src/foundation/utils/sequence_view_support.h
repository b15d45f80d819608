#pragma once
/// What the lazy sequence views share: a holder that lets a view keep a lambda and still be assigned, and the
/// generator that the sequence operations draw from when a caller gives none.
#include <concepts>
#include <optional>
#include <type_traits>
#include <utility>

#include "engine/core/random.h"

namespace Vexmoor::Utils::SequenceExtensions {

namespace Detail {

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

  F& operator*() { return *_value; }
  const F& operator*() const { return *_value; }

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
