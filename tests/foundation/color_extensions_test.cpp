// Hexadecimal colour parsing and its failures, HSV round trips, text form and channel setters.
#include "foundation/utils/color_extensions.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <string_view>

#include "engine/core/log.h"

namespace {

using namespace Vexmoor::Utils;
namespace CE = Vexmoor::Utils::ColorExtensions;
using Engine::Color;

/// Catches log lines for the life of a test.
class ColorUtilsTest : public ::testing::Test {
 protected:
  // Routes the log into this fixture and keeps the former sink, so that the tests can count what
  // the parser reports.
  void SetUp() override {
    _log.SetKeepLines(true);
    _log.SetEcho(false);
    _previous = Engine::Log::SetSink(&_log);
  }
  // The log must let go of _log before the fixture is destroyed, or later lines would go to a dead
  // object.
  void TearDown() override { Engine::Log::SetSink(_previous); }

  Engine::ConsoleLog _log;
  Engine::LogSink* _previous = nullptr;
};

TEST_F(ColorUtilsTest, ParsesSixOrEightDigits) {
  struct Case {
    std::string_view text;
    Color expected;
  };
  // Hexadecimal 80 is 128, hence 128 / 255. Alpha is read only when there are exactly eight
  // digits: seven or nine still parse, but "FF8000AA1" gets alpha 1 and its AA is ignored.
  const Case cases[] = {
      {"FF8000", {1, 128 / 255.0f, 0, 1}},
      {"ff8000", {1, 128 / 255.0f, 0, 1}},
      {"FF800080", {1, 128 / 255.0f, 0, 128 / 255.0f}},
      {"FF8000A", {1, 128 / 255.0f, 0, 1}},
      {"FF8000AA1", {1, 128 / 255.0f, 0, 1}},
      {"00000000", {0, 0, 0, 0}},
  };
  for (const Case& c : cases) EXPECT_EQ(ColorUtils::ParseHTML(c.text), c.expected) << c.text;
  // Surplus digits are dropped without a warning.
  EXPECT_EQ(_log.Count(Engine::LogLevel::Warning), 0);
}

TEST_F(ColorUtilsTest, BadTextLogsOneExceptionAndGivesClear) {
  // A leading #, too few digits, no text at all, and a G in either the blue or the alpha pair are
  // all refused as a whole; no channel that was already readable survives.
  const std::optional<std::string_view> cases[] = {"#FF8000", "FF80", std::nullopt, "FF80G0", "", "FF8000G0"};
  for (const auto& text : cases) {
    // Cleared for each text, so the count below belongs to that text alone.
    _log.Clear();
    EXPECT_EQ(ColorUtils::ParseHTML(text), Color::Clear) << text.value_or("(absent)");
    EXPECT_EQ(_log.Count(Engine::LogLevel::Exception), 1) << text.value_or("(absent)");
  }
}

void ExpectNear(const Color& got, const Color& expected) {
  EXPECT_NEAR(got.r, expected.r, 1e-6f);
  EXPECT_NEAR(got.g, expected.g, 1e-6f);
  EXPECT_NEAR(got.b, expected.b, 1e-6f);
  EXPECT_NEAR(got.a, expected.a, 1e-6f);
}

TEST(ColorExtensions, HsvRoundTrips) {
  EXPECT_EQ(CE::ToHSV({1, 0, 0, 0.5f}), (HSVColor{0, 1, 1, 0.5f}));
  EXPECT_EQ(CE::ToRGB({0, 1, 1, 0.5f}), (Color{1, 0, 0, 0.5f}));
  // The grey and the transparent black have no hue of their own; they need only a hue in range and
  // the same colour back.
  const Color samples[] = {{0, 1, 0, 1},          {0, 0, 1, 1},          {1, 0, 1, 0.25f},
                           {0.2f, 0.4f, 0.6f, 1}, {0.3f, 0.3f, 0.3f, 1}, {0, 0, 0, 0}};
  for (const Color& color : samples) {
    const HSVColor hsv = CE::ToHSV(color);
    EXPECT_GE(hsv.h, 0);
    EXPECT_LT(hsv.h, 1);
    ExpectNear(CE::ToRGB(hsv), color);
  }
  ExpectNear(CE::ToRGB({1.0f / 3, 1, 1, 1}), {0, 1, 0, 1});
  // Hue is a circle: 1 is accepted as input and means red, like 0, though conversions to HSV stay
  // below 1.
  ExpectNear(CE::ToRGB({1, 1, 1, 1}), {1, 0, 0, 1});
}

TEST(ColorExtensions, HsvValueAboveOneIsNotClamped) {
  // Converts implicitly. The largest channel is the value 2 and the smallest is 2 * (1 - 0.5) = 1,
  // giving (2, 1, 1).
  const Color bright = HSVColor{0, 0.5f, 2, 1};
  ExpectNear(bright, {2, 1, 1, 1});
}

TEST(ColorExtensions, HsvTextAndComponentOps) {
  EXPECT_EQ(static_cast<std::string>(HSVColor{0.5f, 1, 1, 1}), "HSVA(0.5, 1, 1, 1)");
  EXPECT_EQ(static_cast<std::string>(HSVColor{0.25f, 0.125f, 2, 0}), "HSVA(0.25, 0.125, 2, 0)");
  const HSVColor base{0.5f, 0.5f, 0.5f, 0.5f};
  // The function receives the current component, and the result is a new colour; base is unchanged
  // for the next line.
  EXPECT_EQ(base.H([](float h) { return h + 0.25f; }), (HSVColor{0.75f, 0.5f, 0.5f, 0.5f}));
  EXPECT_EQ(base.V([](float v) { return v * 4; }), (HSVColor{0.5f, 0.5f, 2, 0.5f}));
}

TEST(ColorExtensions, ChannelSettersChangeOneChannel) {
  EXPECT_EQ(CE::A(Color32{1, 2, 3, 4}, 128), (Color32{1, 2, 3, 128}));
  EXPECT_EQ(CE::G(Color32{1, 2, 3, 4}, 9), (Color32{1, 9, 3, 4}));
  EXPECT_EQ(CE::B(Color{0.1f, 0.2f, 0.3f, 0.4f}, 0.9f), (Color{0.1f, 0.2f, 0.9f, 0.4f}));
  // A setter also takes a function of the old channel: 0.5 * 2 = 1.
  EXPECT_EQ(CE::R(Color{0.5f, 0.2f, 0.3f, 0.4f}, [](float r) { return r * 2; }), (Color{1, 0.2f, 0.3f, 0.4f}));
}

}  // namespace
