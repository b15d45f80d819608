// The query operations' results over tables of options, candidates, ranges and wrapped indices, their errors, and Pry.
#include "foundation/utils/query_extensions.h"

#include <gtest/gtest.h>

#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "foundation/utils/pry_util.h"
#include "tests/support/harness.h"

namespace {

using namespace Vexmoor::Utils;
using namespace Vexmoor::Utils::QueryExtensions;
using namespace std::string_literals;

// Compares small query helpers with results worked out by hand: handing a value through an action,
// choosing by key or predicate, testing membership, wrapping an index, picking at random and
// reading an out-argument. Each test builds its own data, and the seeded pick is checked against a
// second generator with the same seed.
TEST(QueryExtensions, AlsoRunsItsActionOnceAndHandsBackTheSameValue) {
  std::vector<int> seen;
  EXPECT_EQ(Also(3, [&seen](int value) { seen.push_back(value); }), 3);
  EXPECT_EQ(seen, (std::vector<int>{3}));

  std::string text = "kept";
  // Comparing addresses shows that an lvalue comes back as itself and not as a copy.
  std::string& same = Also(text, [](const std::string&) {});
  EXPECT_EQ(&same, &text);
  EXPECT_EQ(Let(12, [](int value) { return value * 12; }), 144);
}

TEST(QueryExtensions, MatchTakesTheFirstMatchingOptionOrTheDefault) {
  // Key 2 is listed twice, so the order of the arguments decides and the later pair is not used.
  EXPECT_EQ(Match(2, std::pair{1, "r1"s}, std::pair{2, "r2"s}, std::pair{2, "r3"s}), "r2");
  EXPECT_EQ(Match(5, std::pair{1, "r1"s}), "") << "the result type's default value";
  EXPECT_EQ(Match(5, "d"s, std::pair{1, "r1"s}), "d");
  EXPECT_EQ(Match(1, "d"s, std::pair{1, "r1"s}), "r1");
  EXPECT_EQ(Match<std::string>(2, {{1, "one"}, {2, "two"}}), "two");
  EXPECT_EQ(Match(7, "none"s, {{1, "one"s}, {7, "seven"s}}), "seven");

  const std::vector<std::pair<int, std::string>> table{{1, "one"}, {3, "three"}};
  EXPECT_EQ(Match(3, table), "three");
  EXPECT_EQ(Match(4, table), "");

  auto below = [](int limit) { return [limit](int value) { return value < limit; }; };
  // 5 is accepted by both below(10) and below(100); the list's order settles it, so narrower
  // limits must come first.
  const std::vector<std::pair<std::function<bool(int)>, char>> predicates{
      {below(0), 'n'}, {below(10), 's'}, {below(100), 'm'}};
  EXPECT_EQ(Match(5, predicates), 's') << "the first accepting predicate wins";
  EXPECT_EQ(Match(500, predicates), '\0');
  EXPECT_EQ(Match(50, 'x', std::pair{below(10), 's'}, std::pair{below(100), 'm'}), 'm');
  EXPECT_EQ(Match(500, 'x', std::pair{below(10), 's'}), 'x');
}

TEST(QueryExtensions, InTestsCandidatesAndHalfOpenRanges) {
  EXPECT_TRUE(In(3, 1, 2, 3));
  EXPECT_FALSE(In(4, 1, 2, 3));
  EXPECT_FALSE(In(3));
  EXPECT_TRUE(In(12, std::vector<int>{5, 12}));
  EXPECT_FALSE(In(12, std::vector<int>{}));
  // An absent list counts as an empty one.
  EXPECT_FALSE(In(12, std::optional<std::vector<int>>()));
  // Two empty optionals compare equal, so an absent value can itself be found.
  EXPECT_TRUE(In(std::optional<int>(), std::optional<int>(1), std::optional<int>()));

  struct Case {
    int value;
    bool expected;
  };
  for (const Case& c : {Case{0, true}, Case{4, true}, Case{5, false}, Case{-1, false}}) {
    EXPECT_EQ(In(c.value, std::pair{0, 5}), c.expected) << c.value;
  }
  // 5 is outside 0..5 but starts 5..10, so adjoining ranges leave no gap, and one accepting range
  // is enough.
  EXPECT_TRUE(In(5, std::pair{0, 5}, std::pair{5, 10}));
  EXPECT_TRUE(In(2.5f, std::vector<std::pair<float, float>>{{0, 1}, {2, 3}}));
}

TEST(QueryExtensions, WrappedFoldsAnyIndexIntoTheList) {
  const std::vector<char> abc{'a', 'b', 'c'};
  struct Case {
    int index;
    char expected;
  };
  // Index -4 folds to -4 + 2 * 3 = 2, which is 'c'; the % operator alone would leave it at -1.
  for (const Case& c : {Case{4, 'b'}, Case{-1, 'c'}, Case{-3, 'a'}, Case{-4, 'c'}, Case{3, 'a'}, Case{0, 'a'}}) {
    EXPECT_EQ(Wrapped(abc, c.index), c.expected) << c.index;
  }
  EXPECT_THROW(Wrapped(std::vector<char>{}, 0), std::out_of_range);
}

TEST(QueryExtensions, RandomPicksComeFromTheListAndFailOnAnEmptyOne) {
  Testing::Harness harness;
  EXPECT_EQ(PickOne({7}), 7);
  const std::vector<int> list{1, 2, 3};
  for (int draw = 0; draw < 20; ++draw) {
    const int picked = GetRandomElement(list);
    EXPECT_TRUE(picked >= 1 && picked <= 3) << picked;
  }
  Engine::SystemRandom random(5);
  Engine::SystemRandom twin(5);
  // With equal seeds, the twin's draw from 0 to 2 is the very index the pick must have used.
  EXPECT_EQ(GetRandomElement(list, random), list[static_cast<std::size_t>(twin.Next(0, 3))]);
  EXPECT_THROW(GetRandomElement(std::vector<int>{}, random), std::out_of_range);
  EXPECT_THROW(PickOne(std::vector<int>{}), std::out_of_range);
}

TEST(PryUtil, PryGivesWhatTheFunctionWroteOrTheDefault) {
  // The returned false does not matter: what was written to out is the result.
  EXPECT_EQ(PryUtil::Pry<int>([](int& out) {
              out = 7;
              return false;
            }),
            7);
  EXPECT_EQ(PryUtil::Pry<std::string>([](std::string&) { return true; }), "");
}

}  // namespace
