#pragma once
/// SequenceExtensions: general operations over ranges of items: building sequences (appending one item,
/// repeating, padding, walking a tree, the cells of a two-dimensional array), picking items (by largest or smallest
/// key, at random, before or after a match, every n-th, by breadth-first search), transforming them (random order,
/// mapping with absent results dropped, items computed between neighbours, pairs), and eager utilities.
/// Lazy results are views (and one growable wrapper): they take any range, keep a temporary source alive inside them,
/// can be walked again, and work with the std::ranges algorithms. Eager operations read their source once, now.
/// The shared generator belongs to the Application alive now; main thread only.
#include <compare>
#include <concepts>
#include <cstdlib>
#include <deque>
#include <functional>
#include <iterator>
#include <optional>
#include <ranges>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

#include "engine/core/random.h"
#include "engine/core/ref.h"
#include "foundation/utils/cast_extensions.h"
#include "foundation/utils/random_order_view.h"
#include "foundation/utils/recurse_view.h"
#include "foundation/utils/repeat_and_pad_views.h"
#include "foundation/utils/rest_view.h"
#include "foundation/utils/sequence_views.h"
#include "foundation/utils/single_concattable_sequence.h"

namespace Vexmoor::Utils::SequenceExtensions {

namespace Detail {

/// Writes text to the engine's log at error level.
void LogError(std::string_view text);

template <typename T>
struct IsRef : std::false_type {};
template <typename T>
struct IsRef<Engine::Ref<T>> : std::true_type {};

/// Results that may stand for nothing: optionals, std::any, pointers and handles.
template <typename R>
concept MayBeAbsent = CastExtensions::Detail::IsOptional<R>::value || std::is_same_v<R, std::any> ||
    CastExtensions::Detail::PointerLike<R>;

struct IsPresent {
  template <typename R>
  bool operator()(const R& result) const {
    return !CastExtensions::IsAbsent(result);
  }
};

template <typename R>
using SelectorResult = std::remove_cvref_t<R>;

/// Gives a copy of one value on every call.
template <typename T>
struct Constant {
  T value;
  T operator()() const { return value; }
};

template <typename T>
struct DefaultValue {
  T operator()() const { return T{}; }
};

template <typename F, typename Item>
concept ItemMaker = std::invocable<F&> && std::convertible_to<std::invoke_result_t<F&>, Item>;

}  // namespace Detail

/// The texts of the items, as CastExtensions::ToText gives them ("null" for an absent item), joined with ", ";
/// the empty text for no items.
template <std::ranges::input_range R>
std::string ToJoinedString(R&& enumerable) {
  std::string joined;
  bool first = true;
  for (auto&& item : enumerable) {
    if (!first) joined += ", ";
    joined += CastExtensions::ToText(item);
    first = false;
  }
  return joined;
}

/// Runs action on every item in order, then hands back the source itself: the same object for an lvalue, the moved
/// source for a temporary.
template <std::ranges::input_range R, typename F>
requires std::invocable<F&, std::ranges::range_reference_t<R>> R SequenceForEach(R&& enumerable, F&& action) {
  for (auto&& item : enumerable) std::invoke(action, std::forward<decltype(item)>(item));
  return std::forward<R>(enumerable);
}

/// The items in a random order, drawn anew from the shared generator on every walk.
template <std::ranges::viewable_range R>
requires std::ranges::input_range<R>
auto RandomOrder(R&& enumerable) {
  return RandomOrderView<std::views::all_t<R>>(std::views::all(std::forward<R>(enumerable)));
}

/// Every item unchanged, with action run on each as a walk reaches it, on every walk.
template <std::ranges::viewable_range R, typename F>
requires std::ranges::forward_range<R>
auto Apply(R&& source, F&& action) {
  return ApplyView<std::views::all_t<R>, std::decay_t<F>>(std::views::all(std::forward<R>(source)),
                                                          std::forward<F>(action));
}

/// Appends item to this same wrapper and returns it, so earlier holders see the item too.
template <typename V>
SingleConcattableSequence<V>& ConcatOne(SingleConcattableSequence<V>& source,
                                        std::type_identity_t<std::ranges::range_value_t<V>> item) {
  return source.AddItem(std::move(item));
}
template <typename V>
SingleConcattableSequence<V> ConcatOne(SingleConcattableSequence<V>&& source,
                                       std::type_identity_t<std::ranges::range_value_t<V>> item) {
  source.AddItem(std::move(item));
  return std::move(source);
}
/// The source followed by item, in a new wrapper that later ConcatOne calls grow in place.
template <std::ranges::viewable_range R>
requires std::ranges::forward_range<R>
auto ConcatOne(R&& source, std::ranges::range_value_t<R> item) {
  return SingleConcattableSequence<std::views::all_t<R>>(std::views::all(std::forward<R>(source)), std::move(item));
}

/// The source's items, then the source again from its start, for ever; ends at once for an empty source.
template <std::ranges::viewable_range R>
requires std::ranges::forward_range<R>
auto Repeat(R&& source) {
  return RepeatView<std::views::all_t<R>>(std::views::all(std::forward<R>(source)), std::nullopt);
}

/// times + 1 passes over the source. A negative times throws std::out_of_range when a walk begins, not here.
template <std::ranges::viewable_range R>
requires std::ranges::forward_range<R>
auto Repeat(R&& source, int times) {
  return RepeatView<std::views::all_t<R>>(std::views::all(std::forward<R>(source)), times);
}

/// Each item mapped through selector, with absent results dropped: an optional's value, or a pointer, handle or
/// std::any that is not empty.
template <std::ranges::viewable_range R, typename F>
requires std::ranges::forward_range<R> &&
    Detail::MayBeAbsent<Detail::SelectorResult<std::invoke_result_t<F&, std::ranges::range_reference_t<R>>>>
auto SelectNotNull(R&& source, F&& selector) {
  return SelectPresentView<std::views::all_t<R>, std::decay_t<F>, Detail::IsPresent>(
      std::views::all(std::forward<R>(source)), std::forward<F>(selector));
}

/// Each item mapped through selector to a Ref, with empty Refs and those whose target is destroyed dropped.
template <std::ranges::viewable_range R, typename F>
requires std::ranges::forward_range<R> &&
    Detail::IsRef<Detail::SelectorResult<std::invoke_result_t<F&, std::ranges::range_reference_t<R>>>>::value auto
    SelectNotNullU(R&& source, F&& selector) {
  return SelectPresentView<std::views::all_t<R>, std::decay_t<F>, Detail::IsPresent>(
      std::views::all(std::forward<R>(source)), std::forward<F>(selector));
}

/// Every cell of arr, a[x][y] (a built-in two-dimensional array or a list of equally long rows), the first index
/// varying fastest: (0,0), (1,0) ... (w-1,0), (0,1) ...; nothing when a dimension is 0.
template <std::ranges::viewable_range A>
requires std::ranges::random_access_range<A>
auto ToSequence(A&& arr) { return CellsView<std::views::all_t<A>>(std::views::all(std::forward<A>(arr))); }

/// The source's items, then pad for ever.
template <std::ranges::viewable_range R, typename P>
requires std::ranges::forward_range<R> && std::convertible_to<P, std::ranges::range_value_t<R>> &&
    (!Detail::ItemMaker<std::decay_t<P>, std::ranges::range_value_t<R>>)auto PadWith(R&& src, P&& pad) {
  using Item = std::ranges::range_value_t<R>;
  return PadView<std::views::all_t<R>, Detail::Constant<Item>>(std::views::all(std::forward<R>(src)),
                                                               Detail::Constant<Item>{Item(std::forward<P>(pad))});
}

/// The source's items, then pad() for ever, called once for each further item.
template <std::ranges::viewable_range R, typename F>
requires std::ranges::forward_range<R> && Detail::ItemMaker<std::decay_t<F>, std::ranges::range_value_t<R>>
auto PadWith(R&& src, F&& pad) {
  return PadView<std::views::all_t<R>, std::decay_t<F>>(std::views::all(std::forward<R>(src)), std::forward<F>(pad));
}

/// The source's items, then the item type's default value (zero, empty, absent) for ever.
template <std::ranges::viewable_range R>
requires std::ranges::forward_range<R>
auto PadWithDefault(R&& src) {
  using Item = std::ranges::range_value_t<R>;
  return PadView<std::views::all_t<R>, Detail::DefaultValue<Item>>(std::views::all(std::forward<R>(src)), {});
}

/// Absent when src has no item, else src itself (a view of the same object for an lvalue).
template <std::ranges::viewable_range R>
requires std::ranges::forward_range<R> std::optional<std::views::all_t<R>> EmptyToNull(R&& src) {
  if (std::ranges::begin(src) == std::ranges::end(src)) return std::nullopt;
  return std::views::all(std::forward<R>(src));
}

namespace Detail {
template <typename R, typename F, bool largest>
std::ranges::range_value_t<R> BestBy(R&& src, F& f) {
  auto current = std::ranges::begin(src);
  const auto end = std::ranges::end(src);
  if (current == end) throw std::logic_error("Sequence contains no elements");
  std::ranges::range_value_t<R> best = *current;
  for (++current; current != end; ++current) {
    std::ranges::range_value_t<R> next = *current;
    const auto order =
        std::compare_three_way{}(std::invoke(f, std::as_const(best)), std::invoke(f, std::as_const(next)));
    const bool keep = largest ? order > 0 : order < 0;
    if (!keep) best = std::move(next);
  }
  return best;
}
}  // namespace Detail

/// The item with the largest key f(item); the later of equal keys. Keys are not cached: f is called twice a step.
/// Throws std::logic_error for no items.
template <std::ranges::input_range R, typename F>
requires std::three_way_comparable < std::invoke_result_t < F&, const std::ranges::range_value_t<R>
& >> std::ranges::range_value_t<R> MaxBy(R&& src, F f) { return Detail::BestBy<R, F, true>(std::forward<R>(src), f); }

/// The item with the smallest key f(item); the later of equal keys. Throws std::logic_error for no items.
template <std::ranges::input_range R, typename F>
requires std::three_way_comparable < std::invoke_result_t < F&, const std::ranges::range_value_t<R>
& >> std::ranges::range_value_t<R> MinBy(R&& src, F f) { return Detail::BestBy<R, F, false>(std::forward<R>(src), f); }

/// When enumerator has an item, the rest of its walk from that item on; absent when it is at end.
template <std::input_iterator I, std::sentinel_for<I> S>
std::optional<RestView<I, S>> TryGetRest(I& enumerator, S end) {
  if (enumerator == end) return std::nullopt;
  return RestView<I, S>(enumerator, std::move(end));
}

/// The items at positions 0, period, 2 period ...; a negative period acts as its absolute value. Throws
/// std::invalid_argument for a period of 0.
template <std::ranges::viewable_range R>
requires std::ranges::forward_range<R>
auto Nth(R&& src, int period) {
  if (period == 0) throw std::invalid_argument("period must not be 0");
  const auto step = static_cast<std::ranges::range_difference_t<R>>(std::abs(static_cast<long long>(period)));
  return NthView<std::views::all_t<R>>(std::views::all(std::forward<R>(src)), step);
}

/// The first item, then for each later item b after a: func(a, b), then b.
template <std::ranges::viewable_range R, typename F>
requires std::ranges::forward_range<R>
auto Between(R&& src, F&& func) {
  return BetweenView<std::views::all_t<R>, std::decay_t<F>>(std::views::all(std::forward<R>(src)),
                                                            std::forward<F>(func));
}

/// The position of the first item equal to elementToFind, -1 when there is none. Equality is the items' own: two
/// empty optionals are equal, an empty one equals no value.
template <std::ranges::input_range R, typename T>
requires std::equality_comparable_with < std::ranges::range_reference_t<R>,
const T& > std::ptrdiff_t IndexOf(R&& src, const T& elementToFind) {
  std::ptrdiff_t index = 0;
  for (auto&& item : src) {
    if (item == elementToFind) return index;
    ++index;
  }
  return -1;
}

/// The item just before the first that satisfies condition. Throws std::logic_error "Empty enumerable" for no
/// items; logs an error and gives the default value when the first item matches or none does.
template <std::ranges::input_range R, typename F>
requires std::predicate < F&, const std::ranges::range_value_t<R>
& > std::ranges::range_value_t<R> PreviousFrom(R&& src, F&& condition) {
  using Item = std::ranges::range_value_t<R>;
  auto current = std::ranges::begin(src);
  const auto end = std::ranges::end(src);
  if (current == end) throw std::logic_error("Empty enumerable");
  Item previous = *current;
  if (std::invoke(condition, std::as_const(previous))) {
    Detail::LogError("Match was first item! Returning default");
    return Item{};
  }
  for (++current; current != end; ++current) {
    Item item = *current;
    if (std::invoke(condition, std::as_const(item))) return previous;
    previous = std::move(item);
  }
  Detail::LogError("No match! Returning default");
  return Item{};
}

/// The item just after the first that satisfies condition. Logs an error and gives the default value when none
/// matches (no items included) or the match is the last item.
template <std::ranges::input_range R, typename F>
requires std::predicate<F&, std::ranges::range_reference_t<R>> std::ranges::range_value_t<R> NextFrom(R&& src,
                                                                                                      F&& condition) {
  auto current = std::ranges::begin(src);
  const auto end = std::ranges::end(src);
  while (current != end && !std::invoke(condition, *current)) ++current;
  if (current == end) {
    Detail::LogError("No match! Returning default");
    return {};
  }
  if (++current == end) {
    Detail::LogError("Match was last item! Returning default");
    return {};
  }
  return *current;
}

/// Pairs of the items at equal positions, ending with the shorter source.
template <std::ranges::viewable_range R1, std::ranges::viewable_range R2>
requires std::ranges::forward_range<R1> && std::ranges::forward_range<R2>
auto ZipTuple(R1&& src, R2&& zippee) {
  return ZipPairView<std::views::all_t<R1>, std::views::all_t<R2>>(std::views::all(std::forward<R1>(src)),
                                                                   std::views::all(std::forward<R2>(zippee)));
}

/// One item, chosen uniformly with random. A list (random access and sized) costs one draw below its size and
/// throws std::out_of_range when empty; any other range is read once, keeping its k-th item when a draw in [0, 1)
/// falls below 1/k, and gives the default value when empty.
template <std::ranges::input_range R>
std::ranges::range_value_t<R> GetRandomElement(R&& source, Engine::SystemRandom& random) {
  if constexpr (std::ranges::random_access_range<R> && std::ranges::sized_range<R>) {
    const auto count = std::ranges::size(source);
    const int index = random.Next(static_cast<int>(count));
    if (static_cast<std::size_t>(index) >= count) throw std::out_of_range("index 0 of an empty list");
    return std::ranges::begin(source)[index];
  } else {
    std::ranges::range_value_t<R> choice{};
    long long k = 0;
    for (auto&& item : source) {
      ++k;
      if (k == 1 || random.NextDouble() < static_cast<double>(1.0f / static_cast<float>(k))) {
        choice = std::forward<decltype(item)>(item);
      }
    }
    return choice;
  }
}

/// As above, with the shared generator.
template <std::ranges::input_range R>
std::ranges::range_value_t<R> GetRandomElement(R&& source) {
  return GetRandomElement(std::forward<R>(source), Detail::SharedRandom());
}

/// Breadth first from source: the first item, in the order source, its children, its grandchildren ..., that
/// satisfies condition. Items reached by several paths are tested once per path. Throws std::logic_error
/// "No match found!" when none does.
template <std::copy_constructible T, typename Recursor, typename Condition>
requires std::invocable<Recursor&, const T&> && std::predicate<Condition&, const T&> T FindBFS(T source,
                                                                                               Recursor&& recursor,
                                                                                               Condition&& condition) {
  std::deque<T> queue;
  queue.push_back(std::move(source));
  while (!queue.empty()) {
    T item = std::move(queue.front());
    queue.pop_front();
    if (std::invoke(condition, std::as_const(item))) return item;
    for (auto&& child : std::invoke(recursor, std::as_const(item))) queue.emplace_back(child);
  }
  throw std::logic_error("No match found!");
}

/// A lazy depth-first, pre-order walk: initial, then the walk below each child of recursor(initial) in order.
template <typename T, typename Recursor>
auto Recurse(T&& initial, Recursor&& recursor) {
  return RecurseView<std::decay_t<T>, std::decay_t<Recursor>>(std::forward<T>(initial),
                                                              std::forward<Recursor>(recursor));
}

}  // namespace Vexmoor::Utils::SequenceExtensions
