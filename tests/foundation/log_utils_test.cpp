// Logging a value mid-expression: the filled line, the value handed on, and a bad format logged, not thrown.
#include "foundation/utils/log_utils.h"

#include <gtest/gtest.h>

#include <optional>
#include <stdexcept>
#include <string>

#include "engine/scene/application.h"
#include "tests/support/harness.h"

namespace {

class LogUtilsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    _log.SetEcho(false);
    _log.SetKeepLines(true);
    _previous = Engine::Log::SetSink(&_log);
  }
  void TearDown() override { Engine::Log::SetSink(_previous); }

  Engine::ConsoleLog _log;

 private:
  Engine::LogSink* _previous = nullptr;
};

TEST_F(LogUtilsTest, LogWritesTheFilledFormatAndReturnsTheItem) {
  const int length = LogUtils::LogUtils::Log(
      3, "{0} is {1}, {2}", [](int n) { return n * 2; }, [](int) { return "done"; });
  EXPECT_EQ(length, 3);
  ASSERT_EQ(_log.Lines().size(), 1u);
  EXPECT_EQ(_log.Lines()[0].level, Engine::LogLevel::Info);
  EXPECT_EQ(_log.Lines()[0].text, "3 is 6, done");
}

TEST_F(LogUtilsTest, APlaceholderPastTheValuesIsLoggedAsAnException) {
  const std::string text =
      LogUtils::LogUtils::Log(std::string("kept"), "{0} and {2}", [](const std::string& s) { return s.size(); });
  EXPECT_EQ(text, "kept");
  ASSERT_EQ(_log.Lines().size(), 1u);
  EXPECT_EQ(_log.Lines()[0].level, Engine::LogLevel::Exception);
}

TEST_F(LogUtilsTest, AThrowingGetterIsLoggedAsAnException) {
  const float value =
      LogUtils::LogUtils::Log(2.5f, "{0} {1}", [](float) -> int { throw std::runtime_error("bad getter"); });
  EXPECT_EQ(value, 2.5f);
  ASSERT_EQ(_log.Lines().size(), 1u);
  EXPECT_EQ(_log.Lines()[0].level, Engine::LogLevel::Exception);
  EXPECT_TRUE(_log.Contains("bad getter"));
}

// A value the format cannot take goes in as its text: an engine object by its path, a handle to a destroyed one as
// "null", and the line is still written.
TEST(LogUtilsObjects, AnyValueIsLoggedAndAGoneObjectStillGetsItsLine) {
  Testing::Harness harness;
  const Engine::ConsoleLog& log = harness.App().GetLog();
  Engine::Ref<Engine::SceneObject> lamp = harness.Object("Lamp");
  const std::string path = lamp->DebugName();

  EXPECT_EQ(LogUtils::LogUtils::Log(lamp, "{0} holds {1}",
                                    [](const Engine::Ref<Engine::SceneObject>&) { return std::optional<int>(); }),
            lamp);
  ASSERT_FALSE(log.Lines().empty());
  EXPECT_EQ(log.Lines().back().level, Engine::LogLevel::Info);
  EXPECT_EQ(log.Lines().back().text, path + " holds null");

  harness.App().Destroy(*lamp);
  harness.Step();
  const Engine::Ref<Engine::SceneObject> gone = LogUtils::LogUtils::Log(lamp, "{0} is out");
  EXPECT_EQ(gone.Get(), nullptr);
  EXPECT_EQ(log.Lines().back().level, Engine::LogLevel::Info);
  EXPECT_EQ(log.Lines().back().text, "null is out");
}

}  // namespace
