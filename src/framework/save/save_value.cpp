/*
 * Turns parsed JSON into flags, whole numbers, dates, texts and bytes without converting between
 * kinds: the text "1" is not read as a number. A mismatch throws SaveValueError, which
 * ReadSaveValue answers with the caller's default, or passes on when that default is null.
 */
#include "framework/save/save_value.h"

#include <limits>

namespace Vexmoor::Lite::Utils {

namespace Detail {
void StrictContext::Fail(std::string_view expected) const { throw SaveValueError("expected " + std::string(expected)); }
}  // namespace Detail

bool SaveValue<bool>::Read(const Engine::Value& value) {
  if (!value.IsBool()) throw SaveValueError("expected true or false");
  return value.AsBool();
}

int SaveValue<int>::Read(const Engine::Value& value) {
  // The range is checked before the cast, so 2147483648 throws instead of being narrowed to
  // another number.
  if (!value.IsInteger() || value.AsInteger() < std::numeric_limits<int>::min() ||
      value.AsInteger() > std::numeric_limits<int>::max()) {
    throw SaveValueError("expected a whole number within the range of int");
  }
  return static_cast<int>(value.AsInteger());
}

Engine::DateTime SaveValue<Engine::DateTime>::Read(const Engine::Value& value) {
  if (value.IsString()) {
    // A text that does not parse falls through to the same error as a value that is no text.
    if (auto parsed = Engine::DateTime::ParseIso8601(value.AsString())) return *parsed;
  }
  throw SaveValueError("expected an ISO 8601 date and time");
}

std::string SaveValue<std::string>::Read(const Engine::Value& value) {
  if (!value.IsString()) throw SaveValueError("expected a text");
  return value.AsString();
}

Engine::Bytes SaveValue<Engine::Bytes>::Read(const Engine::Value& value) {
  if (value.IsString()) {
    if (auto bytes = Engine::Base64Decode(value.AsString())) return *std::move(bytes);
  }
  throw SaveValueError("expected a Base64 text");
}

}  // namespace Vexmoor::Lite::Utils
