/*
 * Checks reading and writing of JSON, mostly by sending values or texts through both and comparing
 * the result with the start. Faults in a text are compared as message strings, which FaultOf takes
 * from the thrown ContentError, while values that cannot be written are expected to throw
 * std::invalid_argument. Nested makes texts of a chosen depth for the tests of the nesting limit.
 */
#include "engine/core/json.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <limits>
#include <string>

namespace Engine {
namespace {

// Wraps a single 0 in depth pairs, so a depth of 2 with brackets gives "[[0]]".
std::string Nested(int depth, std::string_view open, std::string_view close) {
  std::string text;
  for (int i = 0; i < depth; ++i) text += open;
  text += "0";
  for (int i = 0; i < depth; ++i) text += close;
  return text;
}

// Gives the message of the ContentError, or "no fault", which matches none of the expected places,
// so a text that is wrongly accepted fails the test too. Other exceptions pass through.
std::string FaultOf(std::string_view text) {
  try {
    ParseJson(text, "levels/3.json");
  } catch (const ContentError& error) {
    return error.what();
  }
  return "no fault";
}

TEST(Json, FaultsNameFileLineAndColumn) {
  struct Case {
    const char* text;
    const char* place;
    const char* what;
  };
  // Lines and columns count from 1, and columns count characters, not bytes: the two accented
  // letters take four bytes, yet the bracket after them is at column 8, not 10. A text that ends
  // too early is faulted one past its last character, so "[1, 2" gives column 6. A repeated key is
  // placed at the opening quote of its second appearance. Places ending in "1:" leave the column
  // open.
  const Case cases[] = {
      {"{\n  \"a\": 1,\n  \"b\": }", "levels/3.json:3:8: ", "unexpected '}'"},
      {"{\n  \"speed\": 1,\n  \"speed\": 2\n}", "levels/3.json:3:3: ", "duplicate key \"speed\""},
      {"{\"a\\\"b\": 1, \"a\\\"b\": 2}", "levels/3.json:1:13: ", "duplicate key \"a\"b\""},
      {"[1, 2", "levels/3.json:1:6: ", "unexpected end of input"},
      {"", "levels/3.json:1:1: ", "unexpected end of input"},
      {"{} x", "levels/3.json:1:4: ", "invalid literal"},
      {"[\"\xC3\xA9\xC3\xA9\", ]", "levels/3.json:1:8: ", "unexpected ']'"},
      {"[1e400]", "levels/3.json:1:", "number overflow"},
      {"[\"\xFF\"]", "levels/3.json:1:", "UTF-8"},
      {"{\"a\": tru}", "levels/3.json:1:", "invalid literal"},
  };
  for (const auto& [text, place, what] : cases) {
    const std::string fault = FaultOf(text);
    EXPECT_TRUE(fault.starts_with(place)) << fault;
    EXPECT_NE(fault.find(what), std::string::npos) << fault;
  }
}

TEST(Json, NestingIsLimitedWithoutRecursion) {
  // The innermost 0 does not count as a level, so exactly maxJsonDepth brackets still pass.
  EXPECT_NO_THROW(ParseJson(Nested(maxJsonDepth, "[", "]"), "deep.json"));
  EXPECT_NO_THROW(ParseJson(Nested(maxJsonDepth, "{\"k\":", "}"), "deep.json"));
  // The place is the first bracket too many.
  EXPECT_TRUE(FaultOf(Nested(maxJsonDepth + 1, "[", "]")).starts_with("levels/3.json:1:257: expected at most 256"));
  // Hostile input far past any stack.
  EXPECT_NE(FaultOf(std::string(1'000'000, '[')).find("expected at most 256"), std::string::npos);
  // This text is properly closed, so its depth is the only thing to refuse.
  EXPECT_NE(FaultOf(Nested(100'000, "{\"k\":", "}")).find("expected at most 256"), std::string::npos);

  // Builds the value from the inside out, one array around it per pass, up to the deepest that may
  // be written. One more array must then be refused, which keeps the writer from making text the
  // reader would not take.
  Value deep = 0;
  for (int i = 0; i < maxJsonDepth; ++i) deep = ValueArray{deep};
  EXPECT_EQ(ParseJson(WriteJson(deep), "deep.json"), deep);
  deep = ValueArray{deep};
  EXPECT_THROW(WriteJson(deep), std::invalid_argument);
}

TEST(Json, MembersKeepTheirWrittenOrder) {
  // The text is already in the compact form the writer uses and its keys are not in alphabetical
  // order, so sorting them anywhere on the way would change the result.
  const std::string text = R"({"zeta":1,"alpha":{"y":[true,false,null],"x":"s"},"mid":-2.5})";
  const Value value = ParseJson(text, "order.json");
  ASSERT_EQ(value.Size(), 3u);
  EXPECT_EQ(value.Members()[0].first, "zeta");
  EXPECT_EQ(value.Members()[1].first, "alpha");
  EXPECT_EQ(value.Members()[2].first, "mid");
  EXPECT_EQ(WriteJson(value), text);
}

TEST(Json, IntegersStayExact) {
  const Value value = ParseJson("[9223372036854775807, -9223372036854775808, 18446744073709551615, 1, 1.0, -0]", "n");
  const auto& items = value.AsArray();
  EXPECT_EQ(items[0], Value(std::numeric_limits<std::int64_t>::max()));
  EXPECT_EQ(items[1], Value(std::numeric_limits<std::int64_t>::min()));
  // One past what 64 signed bits can hold twice over, this number is read as a double and rounds
  // up to 2^64, which is why it is written below with a last digit of 6.
  EXPECT_EQ(items[2], Value(18446744073709551615.0));
  EXPECT_EQ(items[3], Value(1));
  EXPECT_EQ(items[4], Value(1.0));
  EXPECT_EQ(items[5], Value(0));
  // The ".0" keeps doubles apart from integers when the text is read again, and -0 without a
  // fraction is an integer, so its sign is lost.
  EXPECT_EQ(WriteJson(value), "[9223372036854775807,-9223372036854775808,18446744073709551616.0,1,1.0,0]");
}

TEST(Json, NumbersReadBackExactly) {
  const double numbers[] = {0.1,  1.0 / 3, 2.0 / 3 * 1e-300, 1e300, 5e-324, std::numeric_limits<double>::max(),
                            -0.0, 1e20,    123456789.125,    -2.0,  1e-7,   static_cast<double>(0.1f)};
  for (const double number : numbers) {
    const Value back = ParseJson(WriteJson(Value(number)), "n");
    ASSERT_TRUE(back.GetKind() == Value::Kind::Number) << WriteJson(Value(number));
    // Comparing bits also tells -0.0 from 0.0, which == takes for equal.
    EXPECT_EQ(std::bit_cast<std::uint64_t>(back.AsNumber()), std::bit_cast<std::uint64_t>(number))
        << WriteJson(Value(number));
  }
}

TEST(Json, NonFiniteNumbersAreWrittenAsNull) {
  // JSON has no spelling for these values, so they cannot be read back as numbers.
  const Value value =
      ValueArray{std::nan(""), std::numeric_limits<double>::infinity(), -std::numeric_limits<double>::infinity()};
  EXPECT_EQ(WriteJson(value), "[null,null,null]");
}

TEST(Json, StringsRoundTrip) {
  // The space after \x07 ends the escape; without it the following e would be read as one more hex
  // digit.
  const std::string text = "quote \" backslash \\ slash / tab \t line \n bell \x07 e\xC3\xA9 smile \xF0\x9F\x98\x80";
  const std::string written = WriteJson(Value(text));
  EXPECT_EQ(written,
            "\"quote \\\" backslash \\\\ slash / tab \\t line \\n bell \\u0007 e\xC3\xA9 smile \xF0\x9F\x98\x80\"");
  EXPECT_EQ(ParseJson(written, "s").AsString(), text);
  EXPECT_EQ(ParseJson(R"("\u00e9\ud83d\ude00")", "s").AsString(), "\xC3\xA9\xF0\x9F\x98\x80");
}

// Each offending byte becomes one replacement character, so the three faults give one, two and
// three of them. The literal is split because b and c are hex digits and would otherwise run on
// into the escape before them.
TEST(Json, TextThatIsNotUtf8IsWrittenReadably) {
  // A lone continuation byte, a truncated sequence, an encoded surrogate.
  const std::string bad =
      "a\x80"
      "b\xE2\x82"
      "c\xED\xA0\x80";
  const std::string replaced = "\xEF\xBF\xBD";
  const Value back = ParseJson(WriteJson(Value(bad)), "s");
  EXPECT_EQ(back.AsString(), "a" + replaced + "b" + replaced + replaced + "c" + replaced + replaced + replaced);
}

TEST(Json, PrettyTextIsIndented) {
  Value value = Value::Object();
  value["list"] = ValueArray{1, "two"};
  value["empty"] = Value::Object();
  value["none"] = Value::Array();
  // Empty objects and arrays stay on one line, without a break between their brackets.
  EXPECT_EQ(WriteJson(value, true), "{\n  \"list\": [\n    1,\n    \"two\"\n  ],\n  \"empty\": {},\n  \"none\": []\n}");
  EXPECT_EQ(ParseJson(WriteJson(value, true), "p"), value);
}

TEST(Json, RepeatedKeysAreRefusedInWriting) {
  Value value = Value::Object();
  // Appending to the member list directly gets the same key in twice. The reader refuses such
  // text, so the writer must not produce it.
  value.Members().emplace_back("twice", 1);
  value.Members().emplace_back("twice", 2);
  EXPECT_THROW(WriteJson(value), std::invalid_argument);
}

}  // namespace
}  // namespace Engine
