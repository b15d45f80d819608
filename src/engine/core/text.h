#pragma once
/// Text forms of flags and numbers that never depend on the process locale, and composite formatting with {0}-style
/// placeholders.
#include <array>
#include <concepts>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>

namespace Engine {

/// "True" or "False".
std::string FormatBool(bool value);

/// The shortest text that reads back as the same float: "1", "1.5", "0.1". Exponent form ("1E-05", "1E+20") when
/// the decimal exponent is below -4 or at least 15. "NaN", "Infinity", "-Infinity"; negative zero is "0".
std::string FormatFloat(float value);
/// Likewise for double.
std::string FormatDouble(double value);
/// At most significantDigits significant digits (at least 1), trailing zeros dropped; exponent form when the decimal
/// exponent is below -4 or at least significantDigits. Rounds the shortest text of value half away from zero.
std::string FormatGeneral(double value, int significantDigits);
/// Exactly decimals digits after the point (none for 0): 2.25 with 1 gives "2.3", 1 gives "1.0". Rounds the shortest
/// text of value half away from zero, as a person rounding that decimal would; a result of zero has no minus sign.
/// A float widened to double keeps its binary value: 1.05f is 1.0499999523..., so one decimal gives "1.0".
std::string FormatFixed(double value, int decimals);
std::string FormatInteger(long long value);
/// Thousands separated by commas: "1,234,567", "-1,000".
std::string FormatGrouped(long long value);

/// The whole text must be the number, apart from surrounding white space: an optional sign, digits with an optional
/// point, an optional exponent; or "NaN", "Infinity", "-Infinity" in any letter case. A value beyond the type's range
/// gives nullopt.
std::optional<float> ParseFloat(std::string_view text);
std::optional<double> ParseDouble(std::string_view text);
/// Decimal digits with an optional sign and surrounding white space; nullopt beyond the range of int.
std::optional<int> ParseInt(std::string_view text);

/// Specialise with `static std::string Of(const T&)` to let Format take a T.
template <typename T>
struct TextForm {};

template <typename T>
concept HasTextForm = requires(const T& value) {
  { TextForm<T>::Of(value) } -> std::convertible_to<std::string>;
};

/// One argument of Format: a flag, a number, a text, or anything with a TextForm. Texts are viewed, not copied, so an
/// argument lives no longer than the call it is made for.
class FormatArgument {
 public:
  FormatArgument(bool value) : _value(value) {}
  template <std::signed_integral T>
  requires(!std::same_as<T, char>) FormatArgument(T value) : _value(static_cast<std::int64_t>(value)) {}
  template <std::unsigned_integral T>
  requires(!std::same_as<T, bool> && !std::same_as<T, char>) FormatArgument(T value)
      : _value(static_cast<std::uint64_t>(value)) {}
  FormatArgument(float value) : _value(value) {}
  FormatArgument(double value) : _value(value) {}
  FormatArgument(const char* value) : _value(std::string_view(value)) {}
  FormatArgument(std::string_view value) : _value(value) {}
  FormatArgument(const std::string& value) : _value(std::string_view(value)) {}
  template <HasTextForm T>
  FormatArgument(const T& value) : _value(std::string(TextForm<T>::Of(value))) {}

  /// The argument's text for a format such as "", "F1", "N0", "D2" or "G7", rounding the shortest text of a number
  /// in its own type (a float by its float digits). Throws std::invalid_argument for a format it does not know.
  std::string ToText(std::string_view format) const;

 private:
  std::variant<bool, std::int64_t, std::uint64_t, float, double, std::string_view, std::string> _value;
};

/// Fills pattern's placeholders {index[,alignment][:format]} from arguments; "{{" and "}}" stand for single braces.
/// Throws std::invalid_argument for an index past the arguments, a malformed pattern or an unknown format.
std::string FormatArguments(std::string_view pattern, std::span<const FormatArgument> arguments);

template <typename... Args>
std::string Format(std::string_view pattern, const Args&... args) {
  const std::array<FormatArgument, sizeof...(Args)> arguments{FormatArgument(args)...};
  return FormatArguments(pattern, arguments);
}

}  // namespace Engine
