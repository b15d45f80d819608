// The tolerant reads of boxed values over a table of held types, the texts of items, and the copies of sequences
// and dictionaries.
#include "foundation/utils/cast_extensions.h"

#include <gtest/gtest.h>

#include <any>
#include <cstdint>
#include <limits>
#include <map>
#include <memory>
#include <optional>
#include <ranges>
#include <stdexcept>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

namespace {

using namespace Vexmoor::Utils::CastExtensions;

// Forward means the texts can be walked more than once, even when the source was a temporary.
static_assert(std::ranges::forward_range<decltype(ToStringSequence(std::declval<std::vector<int>>()))>);
// Over a named vector the result is a view, not a container filled with texts.
static_assert(std::ranges::view<decltype(ToStringSequence(std::declval<std::vector<int>&>()))>);

TEST(CastExtensions, TryUnboxReadsOnlyTheNamedTypes) {
  struct Case {
    const char* name;
    std::any value;
    bool isInt;
    int intValue;
    bool isFloat;
    float floatValue;
  };
  // 4294967297, whose low 32 bits are 1. The wide cases expect that 1: a 64-bit value is cut down
  // to an int, not refused.
  const std::int64_t wide = (std::int64_t{1} << 32) + 1;
  // A std::any matches by exact type, so both std::int64_t and long long are tried, which are
  // distinct types on some platforms. The 16-bit 3 is refused although it would fit, and no number
  // is read across from int to float. Only double is narrowed to float. A refused read stores -1.
  const std::vector<Case> cases = {
      {"int", 7, true, 7, false, -1},
      {"64-bit", wide, true, 1, false, -1},
      {"64-bit negative", std::int64_t{-2}, true, -2, false, -1},
      {"long long", static_cast<long long>(wide), true, 1, false, -1},
      {"16-bit", static_cast<std::int16_t>(3), false, -1, false, -1},
      {"text of digits", std::string("12"), false, -1, false, -1},
      {"float", 2.0f, false, -1, true, 2.0f},
      {"double", 0.1, false, -1, true, 0.1f},
      {"empty", std::any(), false, -1, false, -1},
  };
  for (const Case& c : cases) {
    // No case expects 99, so a call that left its output untouched would be noticed.
    int intValue = 99;
    float floatValue = 99;
    EXPECT_EQ(TryUnboxToInt(c.value, intValue), c.isInt) << c.name;
    EXPECT_EQ(intValue, c.intValue) << c.name;
    EXPECT_EQ(TryUnboxToFloat(c.value, floatValue), c.isFloat) << c.name;
    EXPECT_EQ(floatValue, c.floatValue) << c.name;
  }

  bool flag = true;
  EXPECT_FALSE(TryUnboxToBoolean(std::any(), flag));
  EXPECT_FALSE(flag);
  EXPECT_TRUE(TryUnboxToBoolean(std::any(true), flag));
  EXPECT_TRUE(flag);
  // The flag is true from the read before, so this also shows that a refusal writes false. The int
  // 1 does not count as a boolean.
  EXPECT_FALSE(TryUnboxToBoolean(std::any(1), flag));
  EXPECT_FALSE(flag);
}

TEST(CastExtensions, TryCastToStringTellsAbsentFromNotAText) {
  // Starts with a value, so the absent case has to reset it actively.
  std::optional<std::string> text = "before";
  EXPECT_TRUE(TryCastToString(std::any(), text));
  EXPECT_FALSE(text.has_value());
  EXPECT_TRUE(TryCastToString(std::any(std::string("word")), text));
  EXPECT_EQ(text, "word");
  // Here the std::any holds a const char*, not a std::string, and both count as text.
  EXPECT_TRUE(TryCastToString(std::any("literal"), text));
  EXPECT_EQ(text, "literal");
  // A value that is no text returns false and leaves a present, empty text; an absent value
  // returns true and leaves no text at all.
  EXPECT_FALSE(TryCastToString(std::any(3), text));
  EXPECT_EQ(text, "");
}

TEST(CastExtensions, ItemTextsWriteNullForAbsentItems) {
  const int five = 5;
  EXPECT_EQ(ToText(std::optional<int>()), "null");
  EXPECT_EQ(ToText(std::optional<int>(4)), "4");
  EXPECT_EQ(ToText(static_cast<const int*>(nullptr)), "null");
  // Pointers are written as what they point to, never as an address.
  EXPECT_EQ(ToText(&five), "5");
  EXPECT_EQ(ToText(std::shared_ptr<int>()), "null");
  EXPECT_EQ(ToText(std::any()), "null");
  EXPECT_EQ(ToText(std::any(2.5f)), "2.5");
  EXPECT_EQ(ToText(true), "True");
  EXPECT_EQ(ToText(0.1), "0.1");
  // The largest unsigned value would come out negative if it passed through a signed type.
  EXPECT_EQ(ToText(std::numeric_limits<std::uint64_t>::max()), "18446744073709551615");
  EXPECT_EQ(ToInt(true), 1);
  EXPECT_EQ(ToInt(false), 0);
}

TEST(CastExtensions, ToStringSequenceReadsItsSourceOnEveryWalk) {
  int reads = 0;
  std::vector<std::optional<int>> items{1, std::nullopt};
  auto counted = items | std::views::transform([&reads](const std::optional<int>& item) {
                   ++reads;
                   return item;
                 });
  auto texts = ToStringSequence(counted);
  // Building the sequence reads nothing; items are converted only while it is walked.
  EXPECT_EQ(reads, 0);
  const std::vector<std::string> expected{"1", "null"};
  EXPECT_EQ(std::vector<std::string>(texts.begin(), texts.end()), expected);
  EXPECT_EQ(std::vector<std::string>(texts.begin(), texts.end()), expected);
  // Two items over two walks: texts are not cached, and each item is read just once per walk.
  EXPECT_EQ(reads, 4);

  // The vector is gone at the end of this statement, so the sequence has to own it for the walk
  // below to be valid.
  auto fromTemporary = ToStringSequence(std::vector<int>{8, 9});
  EXPECT_EQ(std::vector<std::string>(fromTemporary.begin(), fromTemporary.end()), (std::vector<std::string>{"8", "9"}));
}

TEST(CastExtensions, CopiesAreNewContainers) {
  std::vector<int> source{1, 2};
  const std::vector<int> copy = ToSequence(source);
  source.push_back(3);
  EXPECT_EQ(copy, (std::vector<int>{1, 2}));
  const int array[] = {4, 5};
  EXPECT_EQ(ToSequence(array), (std::vector<int>{4, 5}));

  const std::unordered_map<int, std::optional<int>> dictionary{{1, std::nullopt}, {2, 5}};
  // The source has no fixed order; comparing with a std::map makes the check independent of it.
  EXPECT_EQ(ToStringDictionary(dictionary), (std::map<std::string, std::string>{{"1", "null"}, {"2", "5"}}));
  auto writable = ToDictionary(std::map<std::string, int>{{"a", 1}});
  writable["b"] = 2;
  EXPECT_EQ(writable.size(), 2u);

  const int first = 1;
  const int second = 1;  // a different key with the same text
  // The two addresses differ, yet both keys are written "1". The clash throws instead of letting
  // one entry silently replace the other.
  EXPECT_THROW(ToStringDictionary(std::vector<std::pair<const int*, int>>{{&first, 1}, {&second, 2}}),
               std::invalid_argument);
  // Equal keys in the source throw as well, so neither value wins.
  EXPECT_THROW(ToDictionary(std::vector<std::pair<int, int>>{{1, 1}, {1, 2}}), std::invalid_argument);
}

}  // namespace
