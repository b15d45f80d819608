/*
 * Reads look a key up in the document's root object and fall back to the caller's default when it
 * is absent or of an unsuitable kind. Writes go through Set, and both they and the deletions ask
 * the document for its mutable root only when something will differ, since asking alone marks it
 * unsaved.
 */
#include "engine/device/preferences.h"

#include <limits>

namespace Engine {

Preferences::Preferences(const std::filesystem::path& dataFolder, FileSystem& fileSystem)
    : _document(dataFolder / "preferences.json", fileSystem, [](const Value&) {}) {}

int Preferences::GetInt(std::string_view key, int defaultValue) const {
  const Value* value = _document.Root().Find(key);
  if (value == nullptr || !value->IsInteger()) return defaultValue;
  // Kept at 64 bits until the range test: with a 32-bit int, casting first would turn 4294967297
  // into 1 and let it pass.
  const std::int64_t integer = value->AsInteger();
  // A hand-edited file may hold more than an int.
  if (integer < std::numeric_limits<int>::min() || integer > std::numeric_limits<int>::max()) return defaultValue;
  return static_cast<int>(integer);
}

void Preferences::SetInt(std::string_view key, int value) { Set(key, Value(value)); }

float Preferences::GetFloat(std::string_view key, float defaultValue) const {
  const Value* value = _document.Root().Find(key);
  if (value == nullptr || !value->IsNumber()) return defaultValue;
  return static_cast<float>(value->AsNumber());
}

void Preferences::SetFloat(std::string_view key, float value) { Set(key, Value(value)); }

std::string Preferences::GetString(std::string_view key, std::string_view defaultValue) const {
  const Value* value = _document.Root().Find(key);
  if (value == nullptr || !value->IsString()) return std::string(defaultValue);
  return value->AsString();
}

void Preferences::SetString(std::string_view key, std::string_view value) { Set(key, Value(value)); }

bool Preferences::HasKey(std::string_view key) const { return _document.Root().Contains(key); }

void Preferences::DeleteKey(std::string_view key) {
  // Change() marks the document unsaved even if nothing is then erased, so an absent key must not
  // reach it.
  if (HasKey(key)) _document.Change().Erase(key);
}

void Preferences::DeleteAll() {
  if (_document.Root().Size() > 0) _document.Change() = Value::Object();
}

void Preferences::Set(std::string_view key, Value value) {
  const Value* old = _document.Root().Find(key);
  if (old != nullptr && *old == value) return;
  _document.Change()[key] = std::move(value);
}

}  // namespace Engine
