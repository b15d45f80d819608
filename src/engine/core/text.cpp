/// Number texts built from std::to_chars and std::from_chars, which never consult the locale.
#include "engine/core/text.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <stdexcept>
#include <system_error>

namespace Engine {

namespace {

constexpr std::string_view BadFormatMessage = "Input string was not in a correct format.";
constexpr std::string_view BadIndexMessage =
    "Index (zero based) must be greater than or equal to zero and less than the size of the argument list.";
constexpr std::string_view BadSpecifierMessage = "Format specifier was invalid.";
/// Exponent form from here up; smaller magnitudes are written out in full.
constexpr int ShortestExponentLimit = 15;

bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f'; }

// The result views the same characters, so it is valid only as long as the caller's text.
std::string_view Trim(std::string_view text) {
  while (!text.empty() && IsSpace(text.front())) text.remove_prefix(1);
  while (!text.empty() && IsSpace(text.back())) text.remove_suffix(1);
  return text;
}

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
  // Equal lengths let one index serve both texts below. Only the letters A to Z are folded.
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
    if (lower(a[i]) != lower(b[i])) return false;
  }
  return true;
}

/// A finite number as decimal digits: value = ±0.d1d2...dn × 10^point. Zero has no digits.
struct Decimal {
  bool negative = false;
  // First digit nonzero and trailing zeros stripped, which makes an empty string the one sign of
  // zero. 1234.5 is "12345" with point 4; 0.00123 is "123" with point -2.
  std::string digits;
  int point = 0;

  bool IsZero() const { return digits.empty(); }
  /// Scientific exponent of the first digit.
  int Exponent() const { return point - 1; }
};

template <typename T>
Decimal ShortestDecimal(T value) {
  Decimal d;
  // Also true for -0.0; the text builders leave the sign off when there are no digits.
  d.negative = std::signbit(value);
  if (value == 0) return d;
  std::array<char, 64> buffer{};
  const auto result =
      std::to_chars(buffer.data(), buffer.data() + buffer.size(), std::fabs(value), std::chars_format::scientific);
  const std::string_view text(buffer.data(), result.ptr);
  const std::size_t e = text.find('e');
  for (char c : text.substr(0, e)) {
    if (c != '.') d.digits.push_back(c);
  }
  int exponent = 0;
  // from_chars accepts a minus but no plus, so a plus is skipped along with the 'e'.
  std::from_chars(text.data() + e + (text[e + 1] == '+' ? 2 : 1), text.data() + text.size(), exponent);
  d.point = exponent + 1;
  while (!d.digits.empty() && d.digits.back() == '0') d.digits.pop_back();
  return d;
}

// 1200 becomes "12" with point 4. The strip loop needs no empty check, as a nonzero magnitude has
// a nonzero first digit.
Decimal IntegerDecimal(std::uint64_t magnitude, bool negative) {
  Decimal d;
  d.negative = negative;
  if (magnitude == 0) return d;
  d.digits = std::to_string(magnitude);
  d.point = static_cast<int>(d.digits.size());
  while (d.digits.back() == '0') d.digits.pop_back();
  return d;
}

/// Keeps the first keep digits, rounding half away from zero on the digits dropped.
void RoundTo(Decimal& d, int keep) {
  if (keep >= static_cast<int>(d.digits.size())) return;
  // The cut lies before a zero that precedes the first digit, so nothing can round up and the
  // result is zero.
  if (keep < 0) {
    d.digits.clear();
    return;
  }
  // With keep 0 the first digit alone decides: 0.6 to no decimals has point 0, so '6' rounds up
  // through the insert below to "1" with point 1.
  const bool up = d.digits[static_cast<std::size_t>(keep)] >= '5';
  d.digits.resize(static_cast<std::size_t>(keep));
  if (up) {
    int i = keep - 1;
    while (i >= 0 && d.digits[static_cast<std::size_t>(i)] == '9') {
      d.digits[static_cast<std::size_t>(i)] = '0';
      --i;
    }
    // Without a digit left to raise, the carry needs a new leading one. 9.96 to one decimal is
    // "996", point 1, keep 2: "99" turns to "00", then "100" with point 2, and stripping leaves
    // "1", which FixedText prints as 10.0.
    if (i >= 0) {
      ++d.digits[static_cast<std::size_t>(i)];
    } else {
      d.digits.insert(d.digits.begin(), '1');
      ++d.point;
    }
  }
  while (!d.digits.empty() && d.digits.back() == '0') d.digits.pop_back();
}

// Positions on either side of the stored digits read as '0', which supplies both the stripped
// trailing zeros and the zeros right after the decimal point.
char DigitAt(const Decimal& d, int index) {
  return index >= 0 && index < static_cast<int>(d.digits.size()) ? d.digits[static_cast<std::size_t>(index)] : '0';
}

std::string Grouped(std::string_view digits) {
  std::string out;
  for (std::size_t i = 0; i < digits.size(); ++i) {
    // A comma goes in wherever a multiple of three digits remains: in "1234567" before the '2'
    // (six left) and the '5' (three left). The input must carry no sign, which would be counted as
    // a digit.
    if (i > 0 && (digits.size() - i) % 3 == 0) out.push_back(',');
    out.push_back(digits[i]);
  }
  return out;
}

/// ±ddd.fff with exactly decimals fraction digits, rounded; grouped with commas when asked.
std::string FixedText(Decimal d, int decimals, bool grouped) {
  // Turns decimals into a count of digits to keep: 1234.567 has point 4, so two decimals keep six
  // digits, "123457" after rounding.
  RoundTo(d, d.point + decimals);
  std::string whole;
  for (int i = 0; i < d.point; ++i) whole.push_back(DigitAt(d, i));
  if (whole.empty()) whole = "0";
  // Decided after rounding, so -0.004 to two decimals gives "0.00" without a minus.
  std::string out = d.negative && !d.IsZero() ? "-" : "";
  out += grouped ? Grouped(whole) : whole;
  if (decimals > 0) {
    out.push_back('.');
    // 0.05 to three decimals is "5" with point -1, so indices -1, 0 and 1 are read and give "050".
    for (int i = 0; i < decimals; ++i) out.push_back(DigitAt(d, d.point + i));
  }
  return out;
}

/// The general form of digits already rounded: plain when the exponent lies in [-5, exponentLimit), else d.dddE±XX.
std::string GeneralText(const Decimal& d, int exponentLimit, char exponentLetter) {
  if (d.IsZero()) return "0";
  std::string out = d.negative ? "-" : "";
  const int exponent = d.Exponent();
  const int count = static_cast<int>(d.digits.size());
  // 0.0001 has exponent -4 and stays plain; 0.00001 has -5 and becomes "1E-05".
  if (exponent < -4 || exponent >= exponentLimit) {
    out.push_back(d.digits[0]);
    if (count > 1) {
      out.push_back('.');
      out.append(d.digits, 1);
    }
    out.push_back(exponentLetter);
    out.push_back(exponent < 0 ? '-' : '+');
    const std::string magnitude = std::to_string(exponent < 0 ? -exponent : exponent);
    // The exponent has at least two digits: "1E+15", "1E-05", but "1E+100".
    if (magnitude.size() < 2) out.push_back('0');
    out += magnitude;
    return out;
  }
  // The value is below one: 0.00123, with point -2, is written as "0.", two zeros, then "123".
  if (d.point <= 0) {
    out += "0.";
    out.append(static_cast<std::size_t>(-d.point), '0');
    out += d.digits;
    return out;
  }
  // Runs past the stored digits when the number ends in zeros: "12" with point 4 gives "1200".
  for (int i = 0; i < d.point; ++i) out.push_back(DigitAt(d, i));
  if (count > d.point) {
    out.push_back('.');
    out.append(d.digits, static_cast<std::size_t>(d.point));
  }
  return out;
}

template <typename T>
std::optional<std::string> NonFiniteText(T value) {
  if (std::isnan(value)) return "NaN";
  if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
  return std::nullopt;
}

template <typename T>
std::string ShortestText(T value) {
  if (auto special = NonFiniteText(value)) return *special;
  // Limit 15 keeps 123456789012345 in full, while 1E+15 takes the exponent form.
  return GeneralText(ShortestDecimal(value), ShortestExponentLimit, 'E');
}

template <typename T>
std::optional<T> ParseReal(std::string_view text) {
  text = Trim(text);
  bool negative = false;
  std::string_view body = text;
  // The sign is taken off by hand because from_chars refuses a leading plus. A second sign, as in
  // "+-5", is then refused by the first-character test below.
  if (!body.empty() && (body.front() == '+' || body.front() == '-')) {
    negative = body.front() == '-';
    body.remove_prefix(1);
  }
  // Compared with the sign still on, so "-NaN" is no number, while Infinity is compared without it
  // and may be signed.
  if (EqualsIgnoringCase(text, "NaN")) return std::numeric_limits<T>::quiet_NaN();
  if (EqualsIgnoringCase(body, "Infinity")) {
    return negative ? -std::numeric_limits<T>::infinity() : std::numeric_limits<T>::infinity();
  }
  // from_chars would also take "inf", "nan" and hexadecimal forms; only plain decimals get that far.
  if (body.empty() || !((body.front() >= '0' && body.front() <= '9') || body.front() == '.')) return std::nullopt;
  T value{};
  const auto result = std::from_chars(body.data(), body.data() + body.size(), value, std::chars_format::general);
  // The whole text must be consumed and the value must fit T: "1.5x", "1,234" and "1e999" all give
  // nullopt.
  if (result.ec != std::errc() || result.ptr != body.data() + body.size()) return std::nullopt;
  return negative ? -value : value;
}

/// Reads the number after a format letter: absent gives fallback; more than two digits is not a format.
int Precision(std::string_view digits, int fallback) {
  if (digits.empty()) return fallback;
  int value = 0;
  const auto result = std::from_chars(digits.data(), digits.data() + digits.size(), value);
  // Reading must also reach the end, so a suffix such as "2x" throws.
  if (digits.size() > 2 || result.ec != std::errc() || result.ptr != digits.data() + digits.size()) {
    throw std::invalid_argument(std::string(BadSpecifierMessage));
  }
  return value;
}

}  // namespace

std::string FormatBool(bool value) { return value ? "True" : "False"; }

std::string FormatFloat(float value) { return ShortestText(value); }

std::string FormatDouble(double value) { return ShortestText(value); }

std::string FormatGeneral(double value, int significantDigits) {
  if (auto special = NonFiniteText(value)) return *special;
  const int digits = significantDigits < 1 ? 1 : significantDigits;
  Decimal d = ShortestDecimal(value);
  // Rounds before the form is chosen, since a carry can raise the exponent: 999.6 to three digits
  // becomes "1" with exponent 3 and prints as "1E+03". 1234.5 to three digits prints as
  // "1.23E+03".
  RoundTo(d, digits);
  return GeneralText(d, digits, 'E');
}

std::string FormatFixed(double value, int decimals) {
  if (auto special = NonFiniteText(value)) return *special;
  // Rounding works on the shortest decimal digits, not the exact binary value: 2.675 to two
  // decimals gives "2.68", although the stored double lies slightly below 2.675.
  return FixedText(ShortestDecimal(value), decimals < 0 ? 0 : decimals, false);
}

std::string FormatInteger(long long value) { return std::to_string(value); }

std::string FormatGrouped(long long value) {
  const bool negative = value < 0;
  // Through unsigned, so the most negative value has a magnitude too.
  const auto magnitude = negative ? 0 - static_cast<unsigned long long>(value) : static_cast<unsigned long long>(value);
  // Grouped sees digits only and the sign is put in front afterwards: -1234567 gives "-1,234,567".
  return (negative ? "-" : "") + Grouped(std::to_string(magnitude));
}

// Parsed straight into float, so "1e39", beyond float's range, gives nullopt here but a value from
// ParseDouble.
std::optional<float> ParseFloat(std::string_view text) { return ParseReal<float>(text); }

std::optional<double> ParseDouble(std::string_view text) { return ParseReal<double>(text); }

std::optional<int> ParseInt(std::string_view text) {
  text = Trim(text);
  if (!text.empty() && text.front() == '+') {
    text.remove_prefix(1);
    // from_chars reads a minus itself, so without this "+-5" would pass as -5.
    if (!text.empty() && text.front() == '-') return std::nullopt;
  }
  int value = 0;
  const auto result = std::from_chars(text.data(), text.data() + text.size(), value);
  // Empty text, leftovers as in "12.0", and values outside int such as "2147483648" all give
  // nullopt.
  if (result.ec != std::errc() || result.ptr != text.data() + text.size()) return std::nullopt;
  return value;
}

std::string FormatArgument::ToText(std::string_view format) const {
  // Texts and flags return here before format is looked at, so any specifier on them is ignored.
  if (const auto* text = std::get_if<std::string_view>(&_value)) return std::string(*text);
  if (const auto* text = std::get_if<std::string>(&_value)) return *text;
  if (const auto* flag = std::get_if<bool>(&_value)) return FormatBool(*flag);

  // Every number as the digits of its shortest text in its own type.
  Decimal number;
  bool isInteger = true;
  if (const auto* value = std::get_if<std::int64_t>(&_value)) {
    const bool negative = *value < 0;
    number = IntegerDecimal(negative ? 0 - static_cast<std::uint64_t>(*value) : static_cast<std::uint64_t>(*value),
                            negative);
  } else if (const auto* value = std::get_if<std::uint64_t>(&_value)) {
    number = IntegerDecimal(*value, false);
  } else {
    isInteger = false;
    const auto* single = std::get_if<float>(&_value);
    const double real = single != nullptr ? *single : std::get<double>(_value);
    // Widening a float keeps NaN and infinity as they are. These ignore the format too, so not
    // even an invalid specifier throws for them.
    if (auto special = NonFiniteText(real)) return *special;
    number = single != nullptr ? ShortestDecimal(*single) : ShortestDecimal(real);
  }
  // Integers have no exponent limit, so they are written out in full however long they are.
  const int plainUpTo = isInteger ? std::numeric_limits<int>::max() : ShortestExponentLimit;
  if (format.empty()) return GeneralText(number, plainUpTo, 'E');

  const char letter = format.front();
  const std::string_view digits = format.substr(1);
  switch (letter) {
    case 'F':
    case 'f': return FixedText(number, Precision(digits, 2), false);
    case 'N':
    case 'n': return FixedText(number, Precision(digits, 2), true);
    case 'D':
    case 'd': {
      if (!isInteger) throw std::invalid_argument(std::string(BadSpecifierMessage));
      std::string whole = FixedText(number, 0, false);
      const std::size_t sign = number.negative ? 1 : 0;
      const auto width = static_cast<std::size_t>(Precision(digits, 0));
      // The width counts digits without the sign, and the zeros go in after it: -42 with D5 gives
      // "-00042". A longer number is left whole.
      if (whole.size() - sign < width) whole.insert(sign, width - (whole.size() - sign), '0');
      return whole;
    }
    case 'G':
    case 'g': {
      const char exponentLetter = letter == 'G' ? 'E' : 'e';
      const int significant = Precision(digits, 0);
      // G alone and G0 both mean the shortest text, the same as no format.
      if (significant == 0) return GeneralText(number, plainUpTo, exponentLetter);
      // Integers are rounded as well once a precision is given: 12345 with G3 becomes "1.23E+04".
      RoundTo(number, significant);
      return GeneralText(number, significant, exponentLetter);
    }
    default: throw std::invalid_argument(std::string(BadSpecifierMessage));
  }
}

std::string FormatArguments(std::string_view pattern, std::span<const FormatArgument> arguments) {
  // Each call throws, so the parsing below can rely on whatever was checked just before.
  const auto fail = [] { throw std::invalid_argument(std::string(BadFormatMessage)); };
  const auto isDigit = [](char c) { return c >= '0' && c <= '9'; };
  std::string out;
  std::size_t i = 0;
  while (i < pattern.size()) {
    const char c = pattern[i];
    if (c == '}') {
      if (i + 1 < pattern.size() && pattern[i + 1] == '}') {
        out.push_back('}');
        i += 2;
        continue;
      }
      // A closing brace outside a placeholder must be doubled.
      fail();
    }
    if (c != '{') {
      out.push_back(c);
      ++i;
      continue;
    }
    if (i + 1 < pattern.size() && pattern[i + 1] == '{') {
      out.push_back('{');
      i += 2;
      continue;
    }
    // A placeholder: {index[,alignment][:format]}.
    ++i;
    if (i >= pattern.size() || !isDigit(pattern[i])) fail();
    std::size_t index = 0;
    while (i < pattern.size() && isDigit(pattern[i])) {
      index = index * 10 + static_cast<std::size_t>(pattern[i] - '0');
      // Checked after each digit, so a long run of digits throws before it can overflow; the same
      // cap guards alignment below.
      if (index > 1'000'000) fail();
      ++i;
    }
    while (i < pattern.size() && pattern[i] == ' ') ++i;
    int alignment = 0;
    if (i < pattern.size() && pattern[i] == ',') {
      ++i;
      while (i < pattern.size() && pattern[i] == ' ') ++i;
      const bool left = i < pattern.size() && pattern[i] == '-';
      if (left) ++i;
      if (i >= pattern.size() || !isDigit(pattern[i])) fail();
      while (i < pattern.size() && isDigit(pattern[i])) {
        alignment = alignment * 10 + (pattern[i] - '0');
        if (alignment > 1'000'000) fail();
        ++i;
      }
      // A negative alignment means text on the left and padding on the right.
      if (left) alignment = -alignment;
      while (i < pattern.size() && pattern[i] == ' ') ++i;
    }
    std::string_view format;
    if (i < pattern.size() && pattern[i] == ':') {
      const std::size_t start = ++i;
      while (i < pattern.size() && pattern[i] != '}' && pattern[i] != '{') ++i;
      // Runs up to the next brace with spaces kept, and is empty for "{0:}", which acts like no
      // format. If that brace is '{', the check below throws.
      format = pattern.substr(start, i - start);
    }
    if (i >= pattern.size() || pattern[i] != '}') fail();
    ++i;
    // Tested only when a placeholder is reached and well formed; arguments that no placeholder
    // names are ignored.
    if (index >= arguments.size()) throw std::invalid_argument(std::string(BadIndexMessage));
    std::string text = arguments[index].ToText(format);
    const std::size_t width = static_cast<std::size_t>(alignment < 0 ? -alignment : alignment);
    // Pads but never cuts: 2.25 under "{0,6:F1}" is "2.3" with three spaces before it, and a text
    // wider than the field goes out whole. Width is counted in chars, that is, bytes.
    if (text.size() < width) {
      const std::string padding(width - text.size(), ' ');
      if (alignment < 0) {
        text += padding;
      } else {
        text.insert(0, padding);
      }
    }
    out += text;
  }
  return out;
}

}  // namespace Engine
