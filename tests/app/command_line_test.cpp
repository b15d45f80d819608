// The command line and input scripts: bad usage and bad lines get one clear message saying where and what.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "app/input_script.h"
#include "app/options.h"

namespace {

using Skarvel::App::InputScript;
using Skarvel::App::Options;
using Skarvel::App::ParseOptions;

// Returns the exit status the parser chose. The -1 for an accepted command line equals neither 0
// nor 2, so a bad option that slips through fails its check.
int StatusOf(std::vector<const char*> arguments) {
  // The program's name takes the first place, as in a real argv, so that the first option is not
  // mistaken for it.
  arguments.insert(arguments.begin(), "skarvel");
  auto parsed = ParseOptions(static_cast<int>(arguments.size()), arguments.data());
  if (const int* status = std::get_if<int>(&parsed.result)) return *status;
  return -1;  // options to run with
}

TEST(OptionsTest, GoodOptionsParseAndBadUsageExitsWithTwo) {
  const char* arguments[] = {"skarvel", "--headless", "--frames", "30", "--seed", "7", "--scene", "samples/runner"};
  // The 8 counts the program's name and the seven arguments after it, and must change along with
  // the array.
  auto parsed = ParseOptions(8, arguments);
  ASSERT_TRUE(std::holds_alternative<Options>(parsed.result));
  const auto& options = std::get<Options>(parsed.result);
  EXPECT_TRUE(options.headless);
  EXPECT_EQ(options.frames, 30);
  EXPECT_EQ(options.seed, 7u);
  EXPECT_EQ(options.scene, "samples/runner");

  EXPECT_EQ(StatusOf({"--bogus"}), 2);
  // A frame count has to be a number and at least 1, so both "ten" and "0" are bad usage.
  EXPECT_EQ(StatusOf({"--frames", "ten"}), 2);
  EXPECT_EQ(StatusOf({"--frames", "0"}), 2);
  EXPECT_EQ(StatusOf({"--screenshot", "shot.jpg"}), 2);
  EXPECT_EQ(StatusOf({"--input", "/no/such/file"}), 2);
  // Asking for help also ends the run, but as a success with status 0.
  EXPECT_EQ(StatusOf({"--help"}), 0);
}

TEST(InputScriptTest, EventsAreReadAndFedAtTheirFrames) {
  // Five lines give three entries, because the comment and the blank line are skipped. Two entries
  // may share frame 2.
  auto script = InputScript::Parse("# a swipe\n1 down 540 300\n\n2 move 700 310\n2 up 700 310\n", "swipe.txt");
  ASSERT_EQ(script.Entries().size(), 3u);
  Engine::Pointer pointer;
  pointer.SetScreenSize({540, 960});  // half the game's screen: events scale down
  // Events are fed before BeginFrame, and the pointer is asked about them only after it.
  script.Feed(1, pointer);
  pointer.BeginFrame();
  EXPECT_TRUE(pointer.WentDown());
  // The script's X runs to 1080 and this screen is 540 wide, so 540 becomes 270 and, further down,
  // 700 becomes 350.
  EXPECT_FLOAT_EQ(pointer.Position().x, 270);
  script.Feed(2, pointer);
  pointer.BeginFrame();
  EXPECT_TRUE(pointer.WentUp());  // moved and released within one frame: the release is not lost
  EXPECT_FLOAT_EQ(pointer.Position().x, 350);
}

// A script with one fault, and the whole message it must give.
struct BadLine {
  const char* text;
  const char* message;
};

class InputScriptFaultTest : public ::testing::TestWithParam<BadLine> {};

TEST_P(InputScriptFaultTest, NamesTheFileLineAndWhatWasExpected) {
  // The error is caught by hand so that its full text can be compared, not just its type.
  try {
    InputScript::Parse(GetParam().text, "input.txt");
    FAIL() << "no fault for " << GetParam().text;
  } catch (const std::runtime_error& error) {
    EXPECT_EQ(std::string(error.what()), GetParam().message);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Lines, InputScriptFaultTest,
    ::testing::Values(BadLine{"1 down 10", "input.txt:1: expected FRAME down|move|up X Y"},
                      BadLine{"\n0 down 1 1", "input.txt:2: expected a frame number of 1 or more"},
                      BadLine{"x down 1 1", "input.txt:1: expected a frame number of 1 or more"},
                      BadLine{"1 tap 1 1", "input.txt:1: expected down, move or up, not \"tap\""},
                      BadLine{"1 down a b", "input.txt:1: expected X and Y as numbers"},
                      BadLine{"1 down 2000 1", "input.txt:1: expected X from 0 to 1080 and Y from 0 to 1920"},
                      BadLine{"1 down -5 1", "input.txt:1: expected X from 0 to 1080 and Y from 0 to 1920"},
                      BadLine{"5 down 1 1\n3 up 1 1", "input.txt:2: frames must not go backwards"}));

}  // namespace
