/// Checks the invariant number and flag texts, composite formatting, and that a German locale changes none of them.
#include "engine/core/text.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <bit>
#include <clocale>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <limits>
#include <locale>
#include <sstream>
#include <stdexcept>
#include <vector>

#include "engine/core/random.h"

namespace Engine {
namespace {

constexpr float FloatNaN = std::numeric_limits<float>::quiet_NaN();
constexpr float FloatInfinity = std::numeric_limits<float>::infinity();

TEST(Text, Flags) {
  EXPECT_EQ(FormatBool(true), "True");
  EXPECT_EQ(FormatBool(false), "False");
}

TEST(Text, FloatTexts) {
  struct Case {
    float value;
    const char* text;
  };
  // Exponents are used below 0.0001 and from 1E+15 up, with a sign and at least two digits. Only
  // as many digits are written as are needed to tell the float from its neighbours, and the rest
  // are filled with zeros: 123456789 is stored as 123456792 but written as 123456790. Negative
  // zero loses its sign.
  const std::vector<Case> cases = {
      {1, "1"},
      {1.5f, "1.5"},
      {0.1f, "0.1"},
      {-2.25f, "-2.25"},
      {1.0f / 3, "0.33333334"},
      {100, "100"},
      {16777216, "16777216"},
      {123456789.0f, "123456790"},
      {0.0001f, "0.0001"},
      {0.00001f, "1E-05"},
      {1e-7f, "1E-07"},
      {1.25e-10f, "1.25E-10"},
      {1e14f, "100000000000000"},
      {1e15f, "1E+15"},
      {1e20f, "1E+20"},
      {0, "0"},
      {-0.0f, "0"},
      {FloatNaN, "NaN"},
      {FloatInfinity, "Infinity"},
      {-FloatInfinity, "-Infinity"},
  };
  for (const Case& c : cases) EXPECT_EQ(FormatFloat(c.value), c.text);
}

TEST(Text, DoubleTexts) {
  EXPECT_EQ(FormatDouble(0.1), "0.1");
  EXPECT_EQ(FormatDouble(0.1 + 0.2), "0.30000000000000004");
  EXPECT_EQ(FormatDouble(123456789012345.0), "123456789012345");
  EXPECT_EQ(FormatDouble(1e15), "1E+15");
  EXPECT_EQ(FormatDouble(-1.5e-5), "-1.5E-05");
  EXPECT_EQ(FormatDouble(5e-324), "5E-324");
  // Widened to double, the float's error against 0.1 becomes visible, because a double needs more
  // digits to be told apart.
  EXPECT_EQ(FormatDouble(static_cast<double>(0.1f)), "0.10000000149011612");
}

TEST(Text, ShortestTextsReadBackExactly) {
  RandomBits bits(1);
  for (int i = 0; i < 20000; ++i) {
    const auto word = bits.Next();
    // Random bits reach every size of number, including the very small ones, which evenly spread
    // values would hardly touch. The float uses the low half of the word and the double all of it.
    const float single = std::bit_cast<float>(static_cast<std::uint32_t>(word));
    const double real = std::bit_cast<double>(word);
    // Zero is left out because -0 is written as "0" and would not come back with the same bits.
    if (std::isfinite(single) && single != 0) {
      const auto back = ParseFloat(FormatFloat(single));
      ASSERT_TRUE(back.has_value()) << FormatFloat(single);
      ASSERT_EQ(std::bit_cast<std::uint32_t>(*back), std::bit_cast<std::uint32_t>(single)) << FormatFloat(single);
    }
    if (std::isfinite(real) && real != 0) {
      const auto back = ParseDouble(FormatDouble(real));
      ASSERT_TRUE(back.has_value()) << FormatDouble(real);
      ASSERT_EQ(*back, real) << FormatDouble(real);
    }
  }
}

TEST(Text, FixedTextsRoundTheDecimalHalfAwayFromZero) {
  struct Case {
    double value;
    int decimals;
    const char* text;
  };
  // Rounding works on the shortest decimal text, not on the exact binary value: the double for
  // 0.15 lies slightly below it, yet it rounds up to 0.2. The float 1.05 widened to double reads
  // 1.0499999523162842 and so gives 1.0. A result that rounds to zero drops its minus sign, as
  // -0.04 does, while -0.05 becomes -0.1.
  const std::vector<Case> cases = {
      {2.25, 1, "2.3"},
      {-2.25, 1, "-2.3"},
      {1, 1, "1.0"},
      {0.15, 1, "0.2"},
      {static_cast<double>(1.05f), 1, "1.0"},
      {-0.04, 1, "0.0"},
      {-0.05, 1, "-0.1"},
      {999.96, 1, "1000.0"},
      {1234.5678, 2, "1234.57"},
      {0.5, 0, "1"},
      {-2.5, 0, "-3"},
      {0.004, 2, "0.00"},
      {1e-7, 3, "0.000"},
      {1e20, 1, "100000000000000000000.0"},
      {std::numeric_limits<double>::quiet_NaN(), 1, "NaN"},
      {-std::numeric_limits<double>::infinity(), 1, "-Infinity"},
  };
  for (const Case& c : cases) EXPECT_EQ(FormatFixed(c.value, c.decimals), c.text) << c.value;
}

TEST(Text, GeneralTextsWithSignificantDigits) {
  EXPECT_EQ(FormatGeneral(1234567.5, 7), "1234568");
  // Eight digits before the point are more than the seven allowed, so this switches to an
  // exponent, while 1234567.5 above still fits once rounded.
  EXPECT_EQ(FormatGeneral(12345678, 7), "1.234568E+07");
  EXPECT_EQ(FormatGeneral(static_cast<double>(0.1f), 7), "0.1");
  EXPECT_EQ(FormatGeneral(static_cast<double>(1.0f / 3), 7), "0.3333333");
  EXPECT_EQ(FormatGeneral(100, 7), "100");
  EXPECT_EQ(FormatGeneral(0.000012345, 3), "1.23E-05");
  // Rounding to seven digits carries all the way up to 10.00000, and the trailing zeros are
  // dropped.
  EXPECT_EQ(FormatGeneral(9.9999999, 7), "10");
}

TEST(Text, Integers) {
  EXPECT_EQ(FormatInteger(-42), "-42");
  EXPECT_EQ(FormatGrouped(0), "0");
  EXPECT_EQ(FormatGrouped(999), "999");
  EXPECT_EQ(FormatGrouped(1000), "1,000");
  EXPECT_EQ(FormatGrouped(1234567), "1,234,567");
  EXPECT_EQ(FormatGrouped(-1234567), "-1,234,567");
  // The lowest value has no positive counterpart in long long, so simply negating it before
  // grouping would overflow.
  EXPECT_EQ(FormatGrouped(std::numeric_limits<long long>::min()), "-9,223,372,036,854,775,808");
}

TEST(Text, ParsingNumbers) {
  EXPECT_EQ(ParseFloat(" 1.5 "), 1.5f);
  EXPECT_EQ(ParseFloat("-0.25"), -0.25f);
  EXPECT_EQ(ParseFloat("+3"), 3.0f);
  EXPECT_EQ(ParseFloat("1e3"), 1000.0f);
  EXPECT_EQ(ParseFloat("1E-07"), 1e-7f);
  EXPECT_EQ(ParseFloat(".5"), 0.5f);
  EXPECT_EQ(ParseFloat("Infinity"), FloatInfinity);
  EXPECT_EQ(ParseFloat("-infinity"), -FloatInfinity);
  EXPECT_TRUE(std::isnan(ParseFloat("NaN").value()));
  EXPECT_EQ(ParseDouble("0.30000000000000004"), 0.1 + 0.2);
  // The whole text must be a number, apart from spaces around it. Hex, a decimal comma, doubled
  // signs and the short "inf" are refused, and 1e39, which is above the largest float, gives
  // nothing instead of infinity.
  for (const char* bad : {"", " ", "1,5", "1.5x", "0x10", "inf", "-nan", "--1", "+-1", "1 2", "1e39", "e5"}) {
    EXPECT_EQ(ParseFloat(bad), std::nullopt) << bad;
  }

  EXPECT_EQ(ParseInt(" 42 "), 42);
  EXPECT_EQ(ParseInt("-7"), -7);
  EXPECT_EQ(ParseInt("+7"), 7);
  EXPECT_EQ(ParseInt("2147483647"), 2147483647);
  // 2147483648 is one more than an int holds and must be refused, not wrapped round or held at the
  // limit.
  for (const char* bad : {"", "4.0", "2147483648", "+-1", "++1", "0x1", "1 2", "seven"}) {
    EXPECT_EQ(ParseInt(bad), std::nullopt) << bad;
  }
}

struct Badge {
  int rank;
};

}  // namespace

// A specialisation has to stand in a namespace that encloses its template, so the unnamed
// namespace is closed before it and opened again after.
template <>
struct TextForm<Badge> {
  static std::string Of(const Badge& badge) { return "Badge " + std::to_string(badge.rank); }
};

namespace {

TEST(TextFormat, Placeholders) {
  EXPECT_EQ(Format("{0} is {1}", "speed", 5), "speed is 5");
  // Subtracting two chars gives an int, so the second argument is the number 1 and not a
  // character.
  EXPECT_EQ(Format("{1}{0}{1}", std::string("a"), 'b' - 'a'), "1a1");
  // Doubled braces stand for single ones, so the triple braces are a literal brace on each side of
  // a real placeholder.
  EXPECT_EQ(Format("{{0}} {{{0}}}", 7), "{0} {7}");
  EXPECT_EQ(Format("no placeholders"), "no placeholders");
  EXPECT_EQ(Format("{0} {1} {2}", true, 0.1f, 0.1), "True 0.1 0.1");
  EXPECT_EQ(Format("{0}", Badge{3}), "Badge 3");
  EXPECT_EQ(Format("{0}", std::uint64_t{18446744073709551615u}), "18446744073709551615");
}

TEST(TextFormat, FormatsAndAlignment) {
  EXPECT_EQ(Format("{0:F1}", 2.25), "2.3");
  EXPECT_EQ(Format("{0:F1}", 3), "3.0");
  // Without a digit count, F writes two decimals.
  EXPECT_EQ(Format("{0:F}", 1.5), "1.50");
  // A float rounds by its own digits, unlike the same float widened to double.
  EXPECT_EQ(Format("{0:F1}", 1.05f), "1.1");
  EXPECT_EQ(FormatFixed(1.05f, 1), "1.0");
  EXPECT_EQ(Format("{0:N0}", 1234567), "1,234,567");
  EXPECT_EQ(Format("{0:N2}", 1234.5), "1,234.50");
  // The half rounds away from zero first, to -1000, and the result is grouped afterwards; grouping
  // first would miss the new thousand.
  EXPECT_EQ(Format("{0:N0}", -999.5), "-1,000");
  EXPECT_EQ(Format("{0:D2}m {1:D2}s", 1, 15), "01m 15s");
  // The count covers digits only, so the minus sign comes on top of it, and a longer number, as
  // below, is not cut.
  EXPECT_EQ(Format("{0:D3}", -5), "-005");
  EXPECT_EQ(Format("{0:D1}", 123), "123");
  EXPECT_EQ(Format("{0:G7}", 1.0f / 3), "0.3333333");
  EXPECT_EQ(Format("[{0,5}]", "ab"), "[   ab]");
  EXPECT_EQ(Format("[{0,-5}]", "ab"), "[ab   ]");
  // The number is formatted first and the resulting "2.3" is then padded to six characters.
  EXPECT_EQ(Format("[{0,6:F1}]", 2.25), "[   2.3]");
  // The width is a minimum, so longer text is kept whole.
  EXPECT_EQ(Format("[{0,2}]", "long"), "[long]");
}

TEST(TextFormat, Errors) {
  try {
    Format("{0} and {1}", 1);
    FAIL() << "an index past the arguments must throw";
  } catch (const std::invalid_argument& error) {
    EXPECT_STREQ(error.what(),
                 "Index (zero based) must be greater than or equal to zero and less than the size of the argument "
                 "list.");
  }
  // These are braces left open or without a partner, an index that is not a plain number, and an
  // alignment without its width.
  for (const char* malformed : {"{0", "{", "}", "a } b", "{x}", "{-1}", "{0,}", "{0:F1"}) {
    EXPECT_THROW(Format(malformed, 1), std::invalid_argument) << malformed;
  }
  // The X format is refused even for integers, D is refused for anything but integers, and a
  // precision of 123 is too large.
  EXPECT_THROW(Format("{0:X4}", 255), std::invalid_argument);
  EXPECT_THROW(Format("{0:D2}", 1.5), std::invalid_argument);
  EXPECT_THROW(Format("{0:F123}", 1.5), std::invalid_argument);
}

/// Decimal comma and full-stop thousands, as German streams write numbers.
class CommaDecimal : public std::numpunct<char> {
 protected:
  char do_decimal_point() const override { return ','; }
  char do_thousands_sep() const override { return '.'; }
  // The character with value 3, not the digit, asks for groups of three.
  std::string do_grouping() const override { return "\3"; }
};

/// Switches the C locale to a German one and the C++ global locale to German number punctuation, and back to "C" at
/// the end. When the machine has no German locale installed, one is compiled into a temporary folder.
class GermanLocale : public ::testing::Test {
 protected:
  void SetUp() override {
    // The new locale takes ownership of the facet and deletes it. As a locale put together this
    // way has no name, it cannot be relied on to switch the C locale as well, so ActivateC does
    // that separately.
    std::locale::global(std::locale(std::locale::classic(), new CommaDecimal));
    if (ActivateC()) return;
    // The process id keeps test runs going on at the same time out of each other's folder.
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("skarvel-locale-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    // Noted before localedef runs, so that TearDown removes the folder even when compiling fails
    // and the test is skipped.
    _compiledFolder = folder;
    const std::string command =
        "localedef -i de_DE -f ISO-8859-1 '" + (folder / "de_DE.ISO-8859-1").string() + "' >/dev/null 2>&1";
    if (std::system(command.c_str()) == 0) {
      ::setenv("LOCPATH", folder.c_str(), 1);
      // With LOCPATH set, setlocale also looks in the new folder, so the names that failed above
      // are tried again.
      if (ActivateC()) return;
    }
    GTEST_SKIP() << "no German locale on this machine, and localedef could not make one";
  }

  void TearDown() override {
    // Both locales belong to the whole process, so leaving them German would change the tests that
    // run afterwards.
    std::locale::global(std::locale::classic());
    std::setlocale(LC_ALL, "C");
    if (!_compiledFolder.empty()) {
      ::unsetenv("LOCPATH");
      std::filesystem::remove_all(_compiledFolder);
    }
  }

 private:
  static bool ActivateC() {
    // Systems spell the name differently, so each spelling is tried in turn. A name that is not
    // known makes setlocale return null and leaves the locale as it was.
    for (const char* name : {"de_DE.UTF-8", "de_DE.utf8", "de_DE.ISO-8859-1", "de_DE"}) {
      if (std::setlocale(LC_ALL, name) != nullptr) return true;
    }
    return false;
  }

  // Empty unless a locale had to be compiled; TearDown then leaves the environment and the disk
  // alone.
  std::filesystem::path _compiledFolder;
};

TEST_F(GermanLocale, TextsStayInvariant) {
  std::array<char, 32> probe{};
  // snprintf follows the C locale and the stream below the C++ one. Both must show German output
  // first, or the checks after them would pass without proving anything.
  std::snprintf(probe.data(), probe.size(), "%.1f", 1.5);
  ASSERT_STREQ(probe.data(), "1,5") << "the C locale did not take effect";
  std::ostringstream stream;
  stream << 1234.5;
  ASSERT_EQ(stream.str(), "1.234,5") << "the C++ locale did not take effect";

  EXPECT_EQ(FormatFloat(1.5f), "1.5");
  EXPECT_EQ(FormatDouble(-1234.25), "-1234.25");
  EXPECT_EQ(FormatFixed(2.25, 1), "2.3");
  EXPECT_EQ(FormatGeneral(0.5, 7), "0.5");
  EXPECT_EQ(FormatGrouped(1234567), "1,234,567");
  EXPECT_EQ(Format("{0} {1:N1} {2:F2} {3}", 0.5f, 1234.5, 3, true), "0.5 1,234.5 3.00 True");
  EXPECT_EQ(ParseFloat("1.5"), 1.5f);
  EXPECT_EQ(ParseDouble("2.75"), 2.75);
  EXPECT_EQ(ParseFloat("1,5"), std::nullopt);
  // In German punctuation this would be one thousand, but a full stop has no place in an integer
  // here.
  EXPECT_EQ(ParseInt("1.000"), std::nullopt);
}

}  // namespace
}  // namespace Engine
