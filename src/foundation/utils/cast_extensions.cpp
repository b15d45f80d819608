/*
 * Reads boxed values by asking std::any for one exact type after another, since any_cast does not
 * convert between types. The Try functions write their output on failure too, so callers must test
 * the result and not the value. ToText runs through the known types and falls back on the type's
 * name.
 */
#include "foundation/utils/cast_extensions.h"

#include <cstdint>

namespace Vexmoor::Utils::CastExtensions {

bool TryUnboxToInt(const std::any& value, int& intValue) {
  if (const int* held = std::any_cast<int>(&value)) {
    intValue = *held;
    return true;
  }
  // long and long long are both 64 bits here; either may hold a 64-bit integer.
  std::int64_t widest = 0;
  if (const long* held = std::any_cast<long>(&value)) {
    widest = *held;
  } else if (const long long* held = std::any_cast<long long>(&value)) {
    widest = *held;
  } else {
    intValue = -1;
    return false;
  }
  // Keeps the low 32 bits: 4294967297 gives 1, and 4294967295 gives -1.
  intValue = static_cast<int>(static_cast<std::uint32_t>(static_cast<std::uint64_t>(widest)));
  return true;
}

bool TryUnboxToFloat(const std::any& value, float& floatValue) {
  if (const float* held = std::any_cast<float>(&value)) {
    floatValue = *held;
    return true;
  }
  if (const double* held = std::any_cast<double>(&value)) {
    floatValue = static_cast<float>(*held);
    return true;
  }
  floatValue = -1;
  return false;
}

bool TryUnboxToBoolean(const std::any& value, bool& booleanValue) {
  const bool* held = std::any_cast<bool>(&value);
  // A held false and a missing bool both write false; only the result tells them apart.
  booleanValue = held != nullptr && *held;
  return held != nullptr;
}

bool TryCastToString(const std::any& value, std::optional<std::string>& stringValue) {
  if (!value.has_value()) {
    stringValue.reset();
    return true;
  }
  if (const std::string* held = std::any_cast<std::string>(&value)) {
    stringValue = *held;
    return true;
  }
  if (const std::string_view* held = std::any_cast<std::string_view>(&value)) {
    stringValue = std::string(*held);
    return true;
  }
  if (const char* const* held = std::any_cast<const char*>(&value)) {
    // Building a std::string from a null pointer is undefined, so a null pointer is read as
    // absent.
    if (*held == nullptr) {
      stringValue.reset();
    } else {
      stringValue = std::string(*held);
    }
    return true;
  }
  stringValue = std::string();
  return false;
}

std::string ToText(const std::any& value) {
  if (!value.has_value()) return "null";
  // For an int the header's template matches exactly and wins over this overload, which would need
  // a conversion to std::any, so the call does not recurse.
  if (const auto* held = std::any_cast<int>(&value)) return ToText(*held);
  if (const auto* held = std::any_cast<long>(&value)) return ToText(*held);
  if (const auto* held = std::any_cast<long long>(&value)) return ToText(*held);
  if (const auto* held = std::any_cast<unsigned>(&value)) return ToText(*held);
  if (const auto* held = std::any_cast<float>(&value)) return ToText(*held);
  if (const auto* held = std::any_cast<double>(&value)) return ToText(*held);
  if (const auto* held = std::any_cast<bool>(&value)) return ToText(*held);
  if (const auto* held = std::any_cast<char>(&value)) return ToText(*held);
  std::optional<std::string> text;
  // A held null const char* succeeds without a text, hence the second test.
  if (TryCastToString(value, text)) return text ? *text : "null";
  return Engine::TypeName(value.type());
}

namespace Detail {
void ThrowDuplicateKey(const std::string& keyText) {
  throw std::invalid_argument("Two keys have the same text: \"" + keyText + "\"");
}
}  // namespace Detail

}  // namespace Vexmoor::Utils::CastExtensions
