/*
 * Wraps each value in an object with its type name and keeps these under their keys in one stored
 * document. CheckRecords tests that shape while the file loads, and Save builds the same shape, so
 * Load can take both members without testing them again.
 */
#include "engine/device/record_store.h"

#include <fmt/format.h>

#include <stdexcept>

namespace Engine {

namespace {

constexpr std::string_view typeKey = "type";
constexpr std::string_view valueKey = "value";

// One bad record throws, and the document then gives up the whole file and starts empty, not just
// without that record.
void CheckRecords(const Value& root) {
  for (const auto& [key, record] : root.Members()) {
    if (!record.IsObject() || !record.Contains(valueKey) || !record.Contains(typeKey) ||
        !record.At(typeKey).IsString()) {
      throw std::invalid_argument(fmt::format("record \"{}\": expected {{\"type\": <text>, \"value\": ...}}", key));
    }
  }
}

}  // namespace

RecordStore::RecordStore(const std::filesystem::path& dataFolder, FileSystem& fileSystem)
    : _document(dataFolder / "records.json", fileSystem, CheckRecords) {}

bool RecordStore::Has(std::string_view key) const { return _document.Root().Contains(key); }

void RecordStore::Save(std::string_view key, std::string_view typeName, Value value) {
  Value record = Value::Object();
  record[typeKey] = typeName;
  record[valueKey] = std::move(value);
  const Value* old = _document.Root().Find(key);
  // An equal record leaves the document unmarked, so saving the same thing every frame causes no
  // writes.
  if (old != nullptr && *old == record) return;
  _document.Change()[key] = std::move(record);
}

std::optional<Record> RecordStore::Load(std::string_view key) const {
  const Value* record = _document.Root().Find(key);
  if (record == nullptr) return std::nullopt;
  return Record{record->At(typeKey).AsString(), record->At(valueKey)};
}

bool RecordStore::Delete(std::string_view key) {
  if (!Has(key)) return false;
  _document.Change().Erase(key);
  return true;
}

std::vector<std::string> RecordStore::Keys() const {
  std::vector<std::string> keys;
  keys.reserve(_document.Root().Size());
  for (const auto& member : _document.Root().Members()) keys.push_back(member.first);
  return keys;
}

}  // namespace Engine
