#pragma once
/// QueryExtensions: small functional conveniences on any value: act on it and keep it (Also), turn it into another
/// (Let), choose a result from a table of options (Match), test membership among candidates or half-open ranges
/// (In), and pick from lists at random or by a wrapped index. The generator used when the caller gives none is the
/// class's own (apart from the sequences' one) and belongs to the Application alive now; main thread only.
#include <compare>
#include <concepts>
#include <cstddef>
#include <functional>
#include <initializer_list>
#include <optional>
#include <ranges>
#include <stdexcept>
#include <type_traits>
#include <utility>

#include "engine/core/random.h"

namespace Vexmoor::Utils::QueryExtensions {

namespace Detail {

Engine::SystemRandom& OwnRandom();

/// A (key or predicate, result) pair, or a (lower, upper) pair.
template <typename P>
concept PairLike = requires(const P& pair) {
  pair.first;
  pair.second;
};

/// An option of Match for a value of type T: its first member is a key equal-comparable with T or a predicate on T.
template <typename P, typename T>
concept Option = PairLike<P> &&(std::equality_comparable_with<const decltype(P::first)&, const T&> ||
                                std::predicate<const decltype(P::first)&, const T&>);

template <typename K, typename T>
bool Matches(const K& keyOrPredicate, const T& value) {
  if constexpr (std::predicate<const K&, const T&>) {
    return std::invoke(keyOrPredicate, value);
  } else {
    return keyOrPredicate == value;
  }
}

template <typename P>
using ResultOf = std::remove_cvref_t<decltype(P::second)>;

/// A candidate of In: a value equal-comparable with T, or a (lower, upper) pair of bounds that T compares with.
template <typename C, typename T>
concept Candidate = std::equality_comparable_with<const C&, const T&> ||
    (PairLike<C>&& std::three_way_comparable_with<const T&, const decltype(C::first)&>&&
         std::three_way_comparable_with<const T&, const decltype(C::second)&>);

template <typename T, typename C>
bool InOne(const T& value, const C& candidate) {
  if constexpr (std::equality_comparable_with<const C&, const T&>) {
    return value == candidate;
  } else {
    return (value <=> candidate.first) >= 0 && (value <=> candidate.second) < 0;
  }
}

}  // namespace Detail

/// Runs operation on target, which it sees as const, and hands target back: the same object for an lvalue.
template <typename T, typename F>
requires std::invocable < F&, const std::remove_reference_t<T>
& > T Also(T&& target, F&& operation) {
  std::invoke(operation, std::as_const(target));
  return std::forward<T>(target);
}

/// func(src).
template <typename T, typename F>
requires std::invocable<F, T> std::invoke_result_t<F, T> Let(T&& src, F&& func) {
  return std::invoke(std::forward<F>(func), std::forward<T>(src));
}

/// The result of the first option whose key equals value (or whose predicate accepts it), listed as pairs:
/// Match(code, std::pair{1, "one"s}, std::pair{2, "two"s}). The result type's default value when none does.
template <typename T, typename... Options>
requires(sizeof...(Options) > 0) &&
    (Detail::Option<Options, T> &&
     ...) std::common_type_t<Detail::ResultOf<Options>...> Match(const T& value, const Options&... options) {
  using R = std::common_type_t<Detail::ResultOf<Options>...>;
  std::optional<R> result;
  ((Detail::Matches(options.first, value) && (result.emplace(options.second), true)) || ...);
  return result ? std::move(*result) : R{};
}

/// As above, over a range of options.
template <typename T, std::ranges::input_range Options>
requires Detail::Option<std::ranges::range_value_t<Options>, T> Detail::ResultOf<std::ranges::range_value_t<Options>>
Match(const T& value, Options&& options) {
  for (auto&& option : options) {
    if (Detail::Matches(option.first, value)) return option.second;
  }
  return {};
}

/// As above, over a braced table whose result type the caller names: Match<std::string>(code, {{1, "one"}}).
template <typename R, typename T>
R Match(const T& value, std::initializer_list<std::pair<T, R>> options) {
  return Match(value, std::views::all(options));
}

/// The result of the first option whose key equals value (or whose predicate accepts it); defaultValue when none.
template <typename T, typename R, typename... Options>
requires(!Detail::PairLike<R>) && (Detail::Option<Options, T> && ...) R
    Match(const T& value, R defaultValue, const Options&... options) {
  std::optional<R> result;
  ((Detail::Matches(options.first, value) && (result.emplace(options.second), true)) || ...);
  return result ? std::move(*result) : std::move(defaultValue);
}

/// As above, over a braced table: Match(code, "none"s, {{1, "one"}, {2, "two"}}).
template <typename T, typename R>
R Match(const T& value, R defaultValue, std::initializer_list<std::pair<T, R>> options) {
  for (const auto& [key, result] : options) {
    if (key == value) return result;
  }
  return defaultValue;
}

/// Whether value equals one of the candidates, or lies in one of the (lower, upper) pairs given among them, lower
/// included and upper excluded: In(x, 1, 2, 3), In(x, std::pair{0, 5}, std::pair{5, 10}). False for none.
template <typename T, typename... Candidates>
requires(Detail::Candidate<Candidates, T>&&...) bool In(const T& value, const Candidates&... candidates) {
  return (Detail::InOne(value, candidates) || ...);
}

/// As above, over a range of candidates or of (lower, upper) pairs; false for an empty range.
template <typename T, std::ranges::input_range R>
requires(!std::equality_comparable_with<const T&, const R&>) &&
    Detail::Candidate<std::ranges::range_value_t<R>, T> bool In(const T& value, R&& candidates) {
  for (auto&& candidate : candidates) {
    if (Detail::InOne(value, candidate)) return true;
  }
  return false;
}

/// As above; false when the list is absent.
template <typename T, std::ranges::input_range R>
requires Detail::Candidate<std::ranges::range_value_t<R>, T>
bool In(const T& value, const std::optional<R>& candidates) { return candidates.has_value() && In(value, *candidates); }

/// The item at an index drawn uniformly below the list's size with random. Throws std::out_of_range when empty.
template <std::ranges::random_access_range R>
requires std::ranges::sized_range<R> std::ranges::range_value_t<R> GetRandomElement(R&& source,
                                                                                    Engine::SystemRandom& random) {
  const auto count = std::ranges::size(source);
  const int index = random.Next(0, static_cast<int>(count));
  if (static_cast<std::size_t>(index) >= count) throw std::out_of_range("index 0 of an empty list");
  return std::ranges::begin(source)[index];
}

/// As above, with the class's own generator.
template <std::ranges::random_access_range R>
requires std::ranges::sized_range<R> std::ranges::range_value_t<R> GetRandomElement(R&& source) {
  return GetRandomElement(std::forward<R>(source), Detail::OwnRandom());
}

/// GetRandomElement(items) with the class's own generator.
template <std::ranges::random_access_range R>
requires std::ranges::sized_range<R> std::ranges::range_value_t<R> PickOne(R&& items) {
  return GetRandomElement(std::forward<R>(items), Detail::OwnRandom());
}
template <typename T>
T PickOne(std::initializer_list<T> items) {
  return GetRandomElement(std::views::all(items), Detail::OwnRandom());
}

/// The item at index wrapped into [0, size): -1 is the last item, size the first. Throws std::out_of_range for an
/// empty list.
template <std::ranges::random_access_range R>
requires std::ranges::sized_range<R> std::ranges::range_value_t<R> Wrapped(R&& src, std::ptrdiff_t index) {
  const auto count = static_cast<std::ptrdiff_t>(std::ranges::size(src));
  if (count == 0) throw std::out_of_range("Wrapped needs a list with an item");
  std::ptrdiff_t wrapped = index % count;
  if (wrapped < 0) wrapped += count;
  return std::ranges::begin(src)[wrapped];
}

}  // namespace Vexmoor::Utils::QueryExtensions
