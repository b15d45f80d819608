/*
 * Pins down the contract of Value, a tagged value that may be null, bool, integer, number, string,
 * array or object. Reads are strict and throw with a message, while writes through [] and Push let
 * a null value grow into a container. The tests build values in place and share no state, so their
 * order does not matter.
 */
#include "engine/core/value.h"

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>

namespace Engine {
namespace {

TEST(Value, ReadingTheWrongKindNamesBothKinds) {
  const Value array = Value::Array();
  // Pairs a read that must throw with the exact text of its error.
  struct Case {
    std::function<void()> read;
    const char* message;
  };
  const Case cases[] = {
      {[] { Value(3).AsBool(); }, "expected bool, found integer"},
      {[] { Value().AsString(); }, "expected string, found null"},
      {[] { Value("3").AsInteger(); }, "expected integer, found string"},
      {[] { Value(true).AsNumber(); }, "expected number, found bool"},
      {[&] { array.Members(); }, "expected object, found array"},
      {[] { Value::Object().AsArray(); }, "expected array, found object"},
      {[] { Value(2.5).AsInteger(); }, "expected integer, found number"},
      {[] { Value(1e19).AsInteger(); }, "expected integer, found number"},
      {[] { Value("x")["key"]; }, "expected object, found string"},
      {[] { Value(1).Push(2); }, "expected array, found integer"},
  };
  // A read that throws something other than invalid_argument escapes the loop and fails the whole
  // test.
  for (const auto& [read, message] : cases) {
    try {
      read();
      ADD_FAILURE() << "no error for " << message;
    } catch (const std::invalid_argument& error) {
      EXPECT_STREQ(error.what(), message);
    }
  }
}

TEST(Value, NumbersConvertOnlyWithoutLoss) {
  EXPECT_EQ(Value(3.0).AsInteger(), 3);
  // The double nearest 9223372036854775807 is 2^63, so the literal is already -2^63 and taking 1
  // away leaves it there, which is the smallest integer that fits.
  EXPECT_EQ(Value(-9223372036854775807.0 - 1).AsInteger(), INT64_MIN);
  // 2^53 is the end of the range in which a double holds each integer exactly.
  EXPECT_EQ(Value(std::int64_t{1} << 53).AsNumber(), 9007199254740992.0);
  EXPECT_EQ(Value(INT64_MAX).AsInteger(), INT64_MAX);
}

TEST(Value, AtNamesAMissingKey) {
  Value object = Value::Object();
  object["present"] = 1;
  EXPECT_EQ(object.At("present"), Value(1));
  try {
    static_cast<void>(object.At("absent"));
    ADD_FAILURE();
  } catch (const std::out_of_range& error) {
    EXPECT_STREQ(error.what(), "missing key \"absent\"");
  }
}

TEST(Value, MembersKeepTheirOrderThroughChanges) {
  Value object;
  object["zeta"] = 1;
  object["alpha"] = 2;
  object["mid"] = 3;
  // Assigning to an existing key changes the value in place, so zeta stays first instead of moving
  // behind mid.
  object["zeta"] = "changed";
  EXPECT_TRUE(object.Erase("alpha"));
  EXPECT_FALSE(object.Erase("alpha"));
  // A null value is still a member: it counts in Size() and does not erase the key.
  object["last"] = nullptr;

  ASSERT_EQ(object.Size(), 3u);
  EXPECT_EQ(object.Members()[0], ValueMember("zeta", "changed"));
  EXPECT_EQ(object.Members()[1], ValueMember("mid", 3));
  EXPECT_EQ(object.Members()[2], ValueMember("last", nullptr));
}

TEST(Value, PushTurnsNullIntoAnArray) {
  Value list;
  list.Push(1);
  list.Push("two");
  EXPECT_EQ(list, Value(ValueArray{1, "two"}));
  // Size() does not throw on a scalar as the typed reads do; it answers 0.
  EXPECT_EQ(Value(5).Size(), 0u);
}

TEST(Value, EqualityKeepsKindsApartButNotMemberOrder) {
  Value forward = Value::Object();
  forward["a"] = 1;
  forward["b"] = ValueArray{true, "x"};
  Value backward = Value::Object();
  backward["b"] = ValueArray{true, "x"};
  backward["a"] = 1;
  EXPECT_EQ(forward, backward);

  backward["a"] = 1.0;
  EXPECT_NE(forward, backward);
  backward["a"] = 1;
  backward["b"].AsArray()[1] = "y";
  EXPECT_NE(forward, backward);
  backward.Erase("b");
  // Both objects now have two members with equal values, so only the key, b against c, tells them
  // apart.
  backward["c"] = ValueArray{true, "x"};
  EXPECT_NE(forward, backward);

  EXPECT_NE(Value(1), Value(1.0));
  EXPECT_NE(Value(), Value::Object());
  EXPECT_NE(Value::Array(), Value::Object());
}

}  // namespace
}  // namespace Engine
