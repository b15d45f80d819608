// The sequence operations as a caller sees them: what each lazy result yields, that it can be walked again, keeps a
// temporary source alive, works with the std::ranges algorithms and survives long and deep inputs; and the eager
// operations' results, errors and log lines.
#include "foundation/utils/sequence_extensions.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <any>
#include <functional>
#include <list>
#include <memory>
#include <numeric>
#include <optional>
#include <ranges>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/ref.h"
#include "foundation/utils/sequence_stream_extensions.h"
#include "modules/reactive/subject.h"
#include "tests/support/harness.h"

namespace {

using namespace Vexmoor::Utils;
using namespace Vexmoor::Utils::SequenceExtensions;
using Ints = std::vector<int>;

// Walks lazy sequence results into plain lists and compares them with expected items, then checks
// the eager operations for results, exceptions and log lines. The static assertions fix which
// results are forward ranges and views; the walking helpers rely on this, since they hold one
// result and start it again on each call. A bounded walk makes endless results testable. Later
// tests count callbacks to pin down when work happens: when a result is made, when a position
// moves or when an item is read. Seeded twin generators do the same for random draws.
template <std::ranges::input_range R>
auto Collect(R&& range) {
  std::vector<std::ranges::range_value_t<R>> items;
  for (auto&& item : range) items.push_back(item);
  return items;
}

template <std::ranges::input_range R>
auto CollectFirst(R& range, std::size_t count) {
  // The ref_view keeps the caller's own range in use, neither copied nor moved from, so a later
  // call walks the same object; take bounds endless ranges.
  return Collect(std::views::take(std::ranges::ref_view(range), static_cast<std::ptrdiff_t>(count)));
}

/// Walks a result, at most limit items of it, on every call; the result is kept as it was made.
template <std::ranges::view View>
std::function<std::vector<int>()> Walker(View view, std::size_t limit = 1000) {
  // Shared ownership keeps the closure copyable, as std::function requires, even when the view can
  // only be moved. It also gives the const call operator a non-const view, which some views need
  // for begin().
  auto held = std::make_shared<View>(std::move(view));
  return [held, limit] { return CollectFirst(*held, limit); };
}
// Serves results that are ranges but not views, such as the ConcatOne wrapper, which the overload
// above does not accept.
template <typename Range>
requires(!std::ranges::view<Range>) std::function < std::vector<int>()
> Walker(Range range, std::size_t limit = 1000) {
  auto held = std::make_shared<Range>(std::move(range));
  return [held, limit] { return CollectFirst(*held, limit); };
}

/// A tree kept in one list, each node naming its children by position.
struct Tree {
  std::vector<std::vector<int>> children;
  // Returns a reference into the tree, so the tree must outlive its use; node must be a valid
  // position, since the index is not checked.
  const std::vector<int>& operator()(int node) const { return children[static_cast<std::size_t>(node)]; }
};

// Every lazy result is a forward range and a view, so it can be walked again and piped into std::views.
using IntsRef = std::views::all_t<Ints&>;
static_assert(std::ranges::forward_range<RandomOrderView<IntsRef>> && std::ranges::view<RandomOrderView<IntsRef>>);
static_assert(std::ranges::forward_range<decltype(Apply(std::declval<Ints&>(), [](int) {}))>);
static_assert(std::ranges::view<decltype(Apply(std::declval<Ints&>(), [](int) {}))>);
// The source is an rvalue here, so the result has to own the list and still count as a view.
static_assert(std::ranges::forward_range<decltype(Repeat(std::declval<Ints>(), 2))>);
static_assert(std::ranges::view<decltype(Repeat(std::declval<Ints>(), 2))>);
static_assert(std::ranges::forward_range<decltype(SelectNotNull(std::declval<Ints&>(),
                                                                [](int i) { return std::optional<int>(i); }))>);
static_assert(std::ranges::forward_range<decltype(ToSequence(std::declval<std::vector<Ints>&>()))>);
static_assert(std::ranges::forward_range<decltype(PadWithDefault(std::declval<Ints&>()))>);
static_assert(std::ranges::forward_range<decltype(Nth(std::declval<Ints&>(), 2))>);
static_assert(std::ranges::view<decltype(Nth(std::declval<Ints&>(), 2))>);
static_assert(std::ranges::forward_range<decltype(Between(std::declval<Ints&>(), std::plus<>()))>);
static_assert(std::ranges::forward_range<decltype(ZipTuple(std::declval<Ints&>(), std::declval<Ints&>()))>);
static_assert(std::ranges::forward_range<decltype(Recurse(0, std::declval<Tree&>()))>);
static_assert(std::ranges::view<decltype(Recurse(0, std::declval<Tree&>()))>);
// The wrapper owns its appended items: a range (piped as an owning view), not a view.
static_assert(std::ranges::forward_range<decltype(ConcatOne(std::declval<Ints&>(), 1))>);
static_assert(!std::ranges::view<decltype(ConcatOne(std::declval<Ints&>(), 1))>);
// Only an input range is asked for: the rest is walked by moving the caller's own iterator, so it
// cannot be started again.
static_assert(std::ranges::input_range<RestView<Ints::iterator, Ints::iterator>>);

// Every test runs with a live harness, though only the log and stream tests use it by name.
class Sequences : public testing::Test {
 protected:
  Testing::Harness harness;
};

TEST_F(Sequences, LazyResultsGiveTheirItemsOnEveryWalkAndKeepATemporarySourceAlive) {
  // Each result is made from a temporary list, walked after that list's full expression has ended, twice.
  struct Case {
    const char* name;
    std::function<Ints()> walk;
    Ints expected;
    bool sorted = false;  // compared once sorted
  };
  // Far more than any row expects, so a result that yields items without end shows up as a wrong
  // list instead of filling memory.
  constexpr std::size_t all = 1000;
  // Repeat's count is the number of further rounds: 0 gives the list once and 2 gives it three
  // times. Between puts the function's result between neighbours, so 1, 2, 3 becomes 1, 1+2, 2,
  // 2+3, 3. Nth starts at the first item, and a negative step walks like the positive one.
  // ToSequence takes the first item of each row, then the second of each, so 0, 1, 2 over 10, 11,
  // 12 starts 0, 10, 1, 11.
  const std::vector<Case> cases = {
      {"Repeat 0", Walker(Repeat(Ints{1, 2}, 0)), {1, 2}},
      {"Repeat 2", Walker(Repeat(Ints{1, 2}, 2)), {1, 2, 1, 2, 1, 2}},
      {"Repeat of nothing", Walker(Repeat(Ints{}, 5)), {}},
      {"endless Repeat", Walker(Repeat(Ints{1, 2}), 5), {1, 2, 1, 2, 1}},
      {"endless Repeat of nothing", Walker(Repeat(Ints{}), all), {}},
      {"Between", Walker(Between(Ints{1, 2, 3}, std::plus<>())), {1, 3, 2, 5, 3}},
      {"Between one", Walker(Between(Ints{4}, std::plus<>())), {4}},
      {"Between none", Walker(Between(Ints{}, std::plus<>())), {}},
      {"Nth 2", Walker(Nth(Ints{0, 1, 2, 3, 4}, 2)), {0, 2, 4}},
      {"Nth -2", Walker(Nth(Ints{0, 1, 2, 3, 4}, -2)), {0, 2, 4}},
      {"Nth 1", Walker(Nth(Ints{0, 1, 2}, 1)), {0, 1, 2}},
      {"Nth -1", Walker(Nth(Ints{0, 1, 2}, -1)), {0, 1, 2}},
      {"Nth 3 of 4", Walker(Nth(Ints{0, 1, 2, 3}, 3)), {0, 3}},
      {"ConcatOne", Walker(ConcatOne(ConcatOne(Ints{7}, 1), 2)), {7, 1, 2}},
      {"SelectNotNull",
       Walker(
           SelectNotNull(Ints{1, -2, 3, -4}, [](int i) { return i > 0 ? std::optional<int>(i * 10) : std::nullopt; })),
       {10, 30}},
      {"PadWith", Walker(PadWith(Ints{1, 2}, 9), 4), {1, 2, 9, 9}},
      {"PadWithDefault", Walker(PadWithDefault(Ints{5}), 3), {5, 0, 0}},
      {"Apply", Walker(Apply(Ints{3, 4}, [](int) {})), {3, 4}},
      {"ToSequence of rows", Walker(ToSequence(std::vector<Ints>{{0, 1, 2}, {10, 11, 12}})), {0, 10, 1, 11, 2, 12}},
      {"ToSequence with no rows", Walker(ToSequence(std::vector<Ints>{})), {}},
      {"ToSequence with empty rows", Walker(ToSequence(std::vector<Ints>{{}, {}})), {}},
      {"RandomOrder", Walker(RandomOrder(Ints{5, 3, 9, 1})), {1, 3, 5, 9}, true},
      {"ZipTuple",
       Walker(std::views::transform(ZipTuple(Ints{1, 2, 3}, Ints{10, 20}),
                                    [](auto pair) { return pair.first + pair.second; })),
       {11, 22}},
  };
  for (const Case& c : cases) {
    // The second walk fails if the first one used up any state held in the result.
    for (const char* walk : {"first walk", "second walk"}) {
      Ints items = c.walk();
      // The shuffled row has no fixed order, so only its contents can be compared.
      if (c.sorted) std::ranges::sort(items);
      EXPECT_EQ(items, c.expected) << c.name << ", " << walk;
    }
  }
}  // NOLINT(clang-analyzer-cplusplus.NewDeleteLeaks): the analyzer loses the table's initializer list copies.

TEST_F(Sequences, LazyResultsWorkWithTheRangesAlgorithmsAndViews) {
  Ints source{4, 8, 15, 16, 23, 42};
  auto every2nd = Nth(source, 2);  // 4, 15, 23
  EXPECT_EQ(std::ranges::distance(every2nd), 3);
  EXPECT_EQ(*std::ranges::max_element(every2nd), 23);
  EXPECT_EQ(std::ranges::count_if(every2nd, [](int i) { return i % 2 == 1; }), 2);

  // Node 0 has children 1 and 2, and node 1 has child 3, so the walk has four nodes; the temporary
  // tree must live on inside the result.
  auto tree = Recurse(0, Tree{{{1, 2}, {3}, {}, {}}});
  EXPECT_EQ(*std::ranges::find(tree, 3), 3);
  EXPECT_EQ(std::ranges::distance(tree), 4);

  // One further round gives the six items twice; in each round only 23 and 42 pass the filter, and
  // they become 24 and 43.
  auto piped = Repeat(source, 1) | std::views::filter([](int i) { return i > 20; }) |
               std::views::transform([](int i) { return i + 1; });
  EXPECT_EQ(Collect(piped), (Ints{24, 43, 24, 43}));

  // The padding is endless, but the six items of source end the walk. 15 is the third item, past
  // the single 1, so it is paired with the default 0.
  auto zipped = ZipTuple(source, PadWithDefault(Ints{1}));
  auto found = std::ranges::find_if(zipped, [](const auto& pair) { return pair.first == 15; });
  EXPECT_EQ(*found, std::make_pair(15, 0));
}

TEST_F(Sequences, ZipTupleEndsWithTheShorterAndPadsAreBoundedByIt) {
  const std::vector<std::string> letters{"x"};
  // The default comes from the item type, so strings are padded with empty strings.
  EXPECT_EQ(Collect(ZipTuple(Ints{1, 2, 3}, PadWithDefault(letters))),
            (std::vector<std::pair<int, std::string>>{{1, "x"}, {2, ""}, {3, ""}}));
  EXPECT_EQ(Collect(ZipTuple(Ints{1, 2, 3}, Ints{7})), (std::vector<std::pair<int, int>>{{1, 7}}));
}

TEST_F(Sequences, PadWithAFunctionCallsItOnceForEachFurtherItem) {
  int calls = 0;
  auto padded = PadWith(Ints{1}, [&calls] { return 100 + ++calls; });
  // Taking four items still moves the position past the fourth before stopping. The count of 3
  // therefore holds only if the function runs when a padded item is read, not when the position
  // moves on.
  EXPECT_EQ(CollectFirst(padded, 4), (Ints{1, 101, 102, 103}));
  EXPECT_EQ(calls, 3);
}

TEST_F(Sequences, ConcatOneGrowsTheSameWrapperInPlace) {
  const Ints source{1, 2};
  auto a = ConcatOne(source, 3);
  // Appending to a named wrapper returns a reference to it, so a itself now has four items and b
  // is another name for it.
  auto& b = ConcatOne(a, 4);
  EXPECT_EQ(&a, &b);
  EXPECT_EQ(Collect(a), (Ints{1, 2, 3, 4}));
  EXPECT_EQ(source, (Ints{1, 2})) << "the source is not copied into or changed";

  auto moved = ConcatOne(ConcatOne(Ints{}, 5), 6);  // a temporary wrapper grows and moves on
  EXPECT_EQ(Collect(moved), (Ints{5, 6}));
}

TEST_F(Sequences, ApplyRunsItsActionOnEveryWalk) {
  Ints seen;
  auto passing = Apply(Ints{1, 2, 3}, [&seen](int i) { seen.push_back(i); });
  EXPECT_TRUE(seen.empty()) << "nothing runs before a walk";
  EXPECT_EQ(Collect(passing), (Ints{1, 2, 3}));
  // The items are thrown away; this walk is made only for the action, which then has run six times
  // in all.
  Collect(passing);
  EXPECT_EQ(seen, (Ints{1, 2, 3, 1, 2, 3}));
}

TEST_F(Sequences, RandomOrderShufflesAnewOnEveryWalk) {
  // With 20 items, a fair shuffle keeps the order, or repeats the one before, about once in 20!
  // tries, so the inequality checks below do not fail by chance in practice.
  Ints source(20);
  std::iota(source.begin(), source.end(), 0);
  auto shuffled = RandomOrder(source);
  const Ints first = Collect(shuffled);
  const Ints second = Collect(shuffled);
  EXPECT_TRUE(std::ranges::is_permutation(first, source));
  EXPECT_TRUE(std::ranges::is_permutation(second, source));
  EXPECT_NE(first, source);
  EXPECT_NE(first, second);
}

TEST_F(Sequences, RepeatChecksItsCountWhenWalkedNotWhenMade) {
  auto repeated = Repeat(Ints{1}, -1);
  // Making the result with -1 did not throw; the check runs in begin(). Nth on the next line
  // differs and rejects a step of 0 at the call itself.
  EXPECT_THROW(repeated.begin(), std::out_of_range);
  EXPECT_THROW(Nth(Ints{1}, 0), std::invalid_argument);
}

TEST_F(Sequences, SelectNotNullDropsAbsentResultsOfEveryKind) {
  // The empty value does not unbox and 3 is not above 4, so both turn into nullopt and drop out,
  // which leaves 5 and 12.
  std::vector<std::any> boxed{5, 12, std::any(), 3};
  auto big = SelectNotNull(boxed, [](const std::any& value) {
    int number = 0;
    return CastExtensions::TryUnboxToInt(value, number) && number > 4 ? std::optional<int>(number) : std::nullopt;
  });
  EXPECT_EQ(Collect(big), (Ints{5, 12}));

  const int one = 1;
  const std::vector<const int*> pointers{nullptr, &one, nullptr};
  // For pointers, null is the absent result, and the kept item is the pointer itself, where an
  // optional is unwrapped to its value.
  EXPECT_EQ(Collect(SelectNotNull(pointers, [](const int* p) { return p; })), (std::vector<const int*>{&one}));
}

TEST_F(Sequences, SelectNotNullUDropsDestroyedObjects) {
  auto kept = std::make_unique<Engine::Object>();
  auto gone = std::make_unique<Engine::Object>();
  const std::vector<Engine::Ref<Engine::Object>> refs{kept.get(), gone.get(), nullptr};
  // The second Ref now names a destroyed object, while the third was null from the start; both
  // must drop out.
  gone.reset();
  auto alive = SelectNotNullU(refs, [](const Engine::Ref<Engine::Object>& ref) { return ref; });
  ASSERT_EQ(std::ranges::distance(alive), 1);
  EXPECT_EQ((*alive.begin()).Get(), kept.get());
}

TEST_F(Sequences, ToSequenceWalksABuiltInArrayFirstIndexFastest) {
  int cells[2][3] = {{0, 1, 2}, {10, 11, 12}};  // cells[x][y]
  EXPECT_EQ(Collect(ToSequence(cells)), (Ints{0, 10, 1, 11, 2, 12}));
  // The first row has two items and the second only one, so the walk fails on reaching the second
  // item of row two. Making the sequence does not throw.
  auto ragged = ToSequence(std::vector<Ints>{{1, 2}, {3}});
  EXPECT_THROW(Collect(ragged), std::out_of_range);
}

TEST_F(Sequences, RecurseWalksPreOrderAndAsksForChildrenOnlyWhenMovingOn) {
  // r(0) -> a(1) -> c(3); r -> b(2)
  std::vector<int> asked;
  auto walk = Recurse(0, [&asked](int node) {
    asked.push_back(node);
    static const std::vector<Ints> children{{1, 2}, {3}, {}, {}};
    return children[static_cast<std::size_t>(node)];  // a list by value
  });
  auto position = walk.begin();
  EXPECT_EQ(*position, 0);
  EXPECT_TRUE(asked.empty());
  // Leaving the root asks for the root's children. Those of node 1 are not asked for until the
  // position leaves node 1, so asked holds just 0.
  ++position;
  EXPECT_EQ(*position, 1);
  EXPECT_EQ(asked, (Ints{0}));
  EXPECT_EQ(Collect(walk), (Ints{0, 1, 3, 2}));
  EXPECT_EQ(Collect(walk), (Ints{0, 1, 3, 2}));

  auto copy = walk.begin();
  ++copy;
  // A forward iterator must allow this: later moves on to 3, the child of 1, without disturbing
  // the pending nodes that copy holds.
  auto later = copy;
  ++later;
  EXPECT_EQ(*copy, 1) << "a copied position walks on its own";
  EXPECT_EQ(*later, 3);
}

TEST_F(Sequences, DeepAndLongInputsDoNotGrowTheCallStack) {
  // A walk that used one call frame per level would risk running out of stack at this depth, so
  // the pending nodes have to be kept on the heap.
  constexpr int depth = 100000;
  auto chain = [](int node) { return node + 1 < depth ? Ints{node + 1} : Ints{}; };
  EXPECT_EQ(std::ranges::distance(Recurse(0, chain)), depth);
  EXPECT_EQ(FindBFS(0, chain, [](int node) { return node == depth - 1; }), depth - 1);

  // The same chain as a stored tree, to cover children handed out by reference as well as by
  // value.
  Tree tree;
  tree.children.resize(depth);
  for (int node = 0; node + 1 < depth; ++node) tree.children[static_cast<std::size_t>(node)] = {node + 1};
  // std::cref avoids copying 100,000 lists into the walk; the tree must then outlive it.
  EXPECT_EQ(std::ranges::distance(Recurse(0, std::cref(tree))), depth);

  constexpr int length = 1000000;
  // Only the last item is present, so a single step has to skip 999,999 absent ones, which calls
  // for a loop and not recursion.
  std::vector<std::optional<int>> mostlyAbsent(length);
  mostlyAbsent.back() = 7;
  EXPECT_EQ(Collect(SelectNotNull(mostlyAbsent, [](const std::optional<int>& o) { return o; })), (Ints{7}));
  EXPECT_EQ(std::ranges::distance(Nth(std::views::iota(0, length), 1000)), 1000);
  // An empty list stays empty after a million rounds, so the walk must not recurse from one empty
  // round into the next.
  EXPECT_EQ(std::ranges::distance(Repeat(Ints{}, length)), 0);
  // n items have n - 1 gaps between them, hence 2n - 1 results.
  EXPECT_EQ(std::ranges::distance(Between(std::views::iota(0, length), std::plus<>())), 2 * length - 1);
}

TEST_F(Sequences, FindBFSTestsLevelByLevelAndFailsWithoutAMatch) {
  const Tree tree{{{1, 2}, {3}, {4}, {}, {}}};
  Ints tested;
  // Builds a predicate that notes each node it is given, so the order of the tests can be checked
  // as well as the match.
  auto record = [&tested](int target) {
    return [&tested, target](int node) {
      tested.push_back(node);
      return node == target;
    };
  };
  EXPECT_EQ(FindBFS(0, tree, record(4)), 4);
  // A depth-first search would have tested 3 before 2.
  EXPECT_EQ(tested, (Ints{0, 1, 2, 3, 4}));

  // The root is tested before its children are asked for, so a match there never calls the child
  // function.
  bool recursed = false;
  EXPECT_EQ(FindBFS(
                0,
                [&recursed](int) {
                  recursed = true;
                  return Ints{};
                },
                [](int) { return true; }),
            0);
  EXPECT_FALSE(recursed);

  try {
    FindBFS(0, tree, [](int) { return false; });
    // Without this line the test would pass silently if the call returned.
    FAIL() << "no match must throw";
  } catch (const std::logic_error& error) {
    EXPECT_STREQ(error.what(), "No match found!");
  }
}

TEST_F(Sequences, MaxByAndMinByTakeTheLaterOfEqualKeysAndCallTheKeyTwiceAStep) {
  // The name tells items with equal keys apart, which the key alone could not.
  struct Keyed {
    int key;
    char name;
  };
  int calls = 0;
  auto key = [&calls](const Keyed& k) {
    ++calls;
    return k.key;
  };
  EXPECT_EQ(MaxBy(std::vector<Keyed>{{1, 'a'}, {3, 'b'}, {3, 'c'}}, key).name, 'c');
  // Three items need two comparisons, and each asks for both keys anew: 2 * 2 = 4 calls. A costly
  // key function therefore pays twice a step.
  EXPECT_EQ(calls, 4);
  EXPECT_EQ(MinBy(std::vector<Keyed>{{2, 'a'}, {1, 'b'}, {1, 'c'}}, key).name, 'c');
  calls = 0;
  EXPECT_EQ(MaxBy(std::vector<Keyed>{{5, 'z'}}, key).name, 'z');
  // A single item is returned without any comparison, so its key is not asked for.
  EXPECT_EQ(calls, 0);
  EXPECT_THROW(MinBy(Ints{}, [](int i) { return i; }), std::logic_error);
}

TEST_F(Sequences, IndexOfUsesTheItemsOwnEqualityAbsentIncluded) {
  const std::vector<std::optional<int>> items{4, std::nullopt, 6};
  // An empty optional equals another empty one, so the absent item is found at index 1 and not
  // skipped.
  EXPECT_EQ(IndexOf(items, std::optional<int>()), 1);
  EXPECT_EQ(IndexOf(items, 6), 2);
  EXPECT_EQ(IndexOf(items, 5), -1);
}

TEST_F(Sequences, PreviousFromAndNextFromLogTheirMissesAndGiveTheDefault) {
  const std::vector<std::string> abc{"a", "b", "c"};
  // The wanted text is captured by value because the argument may be a temporary that ends before
  // the predicate runs.
  auto is = [](const std::string& wanted) { return [wanted](const std::string& s) { return s == wanted; }; };
  EXPECT_EQ(PreviousFrom(abc, is("c")), "b");
  EXPECT_EQ(NextFrom(abc, is("a")), "b");
  // Must stand before the misses below, which write to the log.
  harness.ExpectNoErrors();

  struct Case {
    std::string result;
    const char* logged;
  };
  // All four calls run while the list is being built, so their log lines exist before the first
  // check.
  for (const Case& c : {Case{PreviousFrom(abc, is("a")), "Match was first item! Returning default"},
                        Case{PreviousFrom(abc, is("x")), "No match! Returning default"},
                        Case{NextFrom(abc, is("c")), "Match was last item! Returning default"},
                        Case{NextFrom(std::vector<std::string>{}, is("a")), "No match! Returning default"}}) {
    EXPECT_EQ(c.result, "");
    EXPECT_TRUE(harness.Logged(c.logged)) << c.logged;
  }
  // An empty source is an error for PreviousFrom, while NextFrom above only logs a miss and
  // returns the default.
  try {
    PreviousFrom(std::vector<std::string>{}, is("a"));
    FAIL() << "an empty source must throw";
  } catch (const std::logic_error& error) {
    EXPECT_STREQ(error.what(), "Empty enumerable");
  }
}

TEST_F(Sequences, EagerUtilities) {
  // An absent item is written as null and keeps its place, so the number of entries can still be
  // read from the text.
  EXPECT_EQ(ToJoinedString(std::vector<std::optional<int>>{1, std::nullopt, 3}), "1, null, 3");
  EXPECT_EQ(ToJoinedString(Ints{}), "");
  EXPECT_EQ(ToJoinedString(std::vector<std::any>{5, std::string("x"), std::any(), 1.5}), "5, x, null, 1.5");

  Ints items{1, 2};
  int sum = 0;
  Ints& same = SequenceForEach(items, [&sum](int i) { sum += i; });
  EXPECT_EQ(&same, &items);
  EXPECT_EQ(sum, 3);

  EXPECT_FALSE(EmptyToNull(Ints{}).has_value());
  auto nonEmpty = EmptyToNull(items);
  ASSERT_TRUE(nonEmpty.has_value());
  // The result refers to the caller's list and does not copy it, so that list has to stay alive
  // while the result is used.
  EXPECT_EQ(&nonEmpty->base(), &items);
}

TEST_F(Sequences, TryGetRestHandsOnTheCallersOwnWalk) {
  Ints items{1, 2, 3};
  auto position = items.begin();
  // The iterator has not moved yet, so the rest is the whole list. Collecting it drives position
  // to the end, after which there is no rest to give.
  auto rest = TryGetRest(position, items.end());
  ASSERT_TRUE(rest.has_value());
  EXPECT_EQ(Collect(*rest), (Ints{1, 2, 3}));
  EXPECT_EQ(position, items.end()) << "the caller's iterator is the one moved";
  EXPECT_FALSE(TryGetRest(position, items.end()).has_value());
}

TEST_F(Sequences, GetRandomElementDrawsOnceFromAListAndFairlyFromAnyRange) {
  Engine::SystemRandom random(3);
  Engine::SystemRandom twin(3);
  const Ints list{10, 20, 30};
  EXPECT_EQ(GetRandomElement(list, random), list[static_cast<std::size_t>(twin.Next(3))]);
  // Equal next values mean that both generators have been advanced the same number of times.
  EXPECT_EQ(random.Next(), twin.Next()) << "one draw for a list";

  EXPECT_EQ(GetRandomElement(std::list<int>{9}, random), 9);
  EXPECT_EQ(random.Next(), twin.Next()) << "no draw for a single item";
  // An empty std::list gives the default 0, whereas the empty vector on the next line throws.
  EXPECT_EQ(GetRandomElement(std::list<int>{}, random), 0);
  EXPECT_THROW(GetRandomElement(Ints{}, random), std::out_of_range);

  const std::list<int> four{0, 1, 2, 3};
  Ints counts(4);
  for (int draw = 0; draw < 4000; ++draw) ++counts[static_cast<std::size_t>(GetRandomElement(four, random))];
  // Each of the four items is expected 1000 times. The standard deviation is about 27, so 120
  // allows more than four of them, and the fixed seed keeps the outcome the same on every run.
  for (int count : counts) EXPECT_NEAR(count, 1000, 120);

  const int shared = GetRandomElement(list);
  EXPECT_TRUE(shared == 10 || shared == 20 || shared == 30);
}

TEST_F(Sequences, StreamsZipValueByValueAndFilterByEquality) {
  enum class Kind { A, B };
  Reactive::Subject<int> numbers;
  Reactive::Subject<Kind> kinds;
  std::vector<std::pair<int, Kind>> pairs;
  std::vector<Kind> onlyB;
  auto& owner = harness.Object();
  // Both streams are subscribed to before any value is sent, so each value sent below reaches
  // them.
  ZipTuple(numbers.AsObservable(), kinds.AsObservable()).Subscribe(owner, [&pairs](const std::pair<int, Kind>& pair) {
    pairs.push_back(pair);
  });
  FilterEnum(kinds.AsObservable(), Kind::B).Subscribe(owner, [&onlyB](Kind kind) { onlyB.push_back(kind); });
  numbers.OnNext(1);
  numbers.OnNext(2);
  // 1 and 2 have been waiting for partners: B completes the pair with 1, and A the pair with 2, by
  // order of arrival and not by latest value.
  kinds.OnNext(Kind::B);
  kinds.OnNext(Kind::A);
  EXPECT_EQ(pairs, (std::vector<std::pair<int, Kind>>{{1, Kind::B}, {2, Kind::A}}));
  EXPECT_EQ(onlyB, (std::vector<Kind>{Kind::B}));
}

}  // namespace
