// Pieces collected under a key come out as one line when it is finished; keys are independent; faults are logged.
#include "foundation/utils/concat_logger.h"

#include <gtest/gtest.h>

#include <string>

#include "tests/support/harness.h"

namespace {

using namespace LogUtils;

// Drives the concatenating logger and reads the result back from the log of an application built
// anew for each test. LogConcat stores filled text under a key and hands its first argument back;
// FinishConcatLog adds a last piece, if given one, and writes the joined line. The log is taken
// from harness, so harness must be declared first.
class ConcatLoggerTest : public ::testing::Test {
 protected:
  Testing::Harness harness;
  Engine::ConsoleLog& _log = harness.App().GetLog();
};

TEST_F(ConcatLoggerTest, PiecesBecomeOneLineAndTheKeyIsForgotten) {
  EXPECT_EQ(ConcatLogger::LogConcat(1, "abc", "A"), 1);
  EXPECT_EQ(ConcatLogger::LogConcat(2, "abc", "B{0}"), 2);
  EXPECT_TRUE(_log.Lines().empty());
  // {0} is the item and {1} the getter's result, so this piece is "Cxx!" and follows "A" and "B2".
  EXPECT_EQ(
      ConcatLogger::FinishConcatLog(std::string("x"), "abc", "C{0}{1}", [](const std::string& s) { return s + "!"; }),
      "x");
  ASSERT_EQ(_log.Lines().size(), 1u);
  EXPECT_EQ(_log.Lines()[0].level, Engine::LogLevel::Info);
  EXPECT_EQ(_log.Lines()[0].text, "AB2Cxx!");

  ConcatLogger::FinishConcatLog("abc");
  ASSERT_EQ(_log.Lines().size(), 2u);
  EXPECT_EQ(_log.Lines()[1].level, Engine::LogLevel::Exception);
}

TEST_F(ConcatLoggerTest, KeysCollectIndependently) {
  ConcatLogger::LogConcat(0, "first", "1");
  ConcatLogger::LogConcat(0, "second", "2");
  ConcatLogger::FinishConcatLog(0, "first", "a");
  ConcatLogger::LogConcat(0, "second", "b");
  ConcatLogger::FinishConcatLog("second");
  ASSERT_EQ(_log.Lines().size(), 2u);
  EXPECT_EQ(_log.Lines()[0].text, "1a");
  EXPECT_EQ(_log.Lines()[1].text, "2b");
}

TEST_F(ConcatLoggerTest, AFailedPieceLeavesTheCollectionAsItWas) {
  ConcatLogger::LogConcat(0, "kept", "start ");
  // One value fills only {0}, so {3} here and {1} below fail. Even the failed finish keeps the key
  // and its text, which lets the last finish write the line.
  EXPECT_EQ(ConcatLogger::LogConcat(7, "kept", "{3}"), 7);
  EXPECT_EQ(ConcatLogger::FinishConcatLog(8, "kept", "{1}"), 8);
  ASSERT_EQ(_log.Lines().size(), 2u);
  EXPECT_EQ(_log.Lines()[0].level, Engine::LogLevel::Exception);
  EXPECT_EQ(_log.Lines()[1].level, Engine::LogLevel::Exception);
  ConcatLogger::FinishConcatLog(9, "kept", "end");
  ASSERT_EQ(_log.Lines().size(), 3u);
  EXPECT_EQ(_log.Lines()[2].text, "start end");
}

}  // namespace
