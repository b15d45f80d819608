#pragma once
/// The typed record store: each key holds a Value tagged with the name of the type it was made from, kept in
/// records.json in the data folder.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/files.h"
#include "engine/core/value.h"
#include "engine/device/stored_document.h"

namespace Engine {

/// What a key holds: a Value and the name of the type it describes.
struct Record {
  std::string type;
  Value value;

  friend bool operator==(const Record&, const Record&) = default;
};

/// Stored as {"key": {"type": "<type name>", "value": <Value>}}. Changes are held in memory and written by Tick
/// or Flush, which the application calls.
class RecordStore {
 public:
  /// Loads the file (see StoredDocument for a missing or corrupt one). fileSystem must outlive the store.
  explicit RecordStore(const std::filesystem::path& dataFolder, FileSystem& fileSystem = DefaultFileSystem());

  bool Has(std::string_view key) const;
  /// Replaces whatever the key held; a key keeps its place in Keys().
  void Save(std::string_view key, std::string_view typeName, Value value);
  std::optional<Record> Load(std::string_view key) const;
  /// Whether the key was there.
  bool Delete(std::string_view key);
  /// In the order in which they were first saved.
  std::vector<std::string> Keys() const;

  /// realSeconds: real time since start-up; called every frame.
  void Tick(double realSeconds) { _document.Tick(realSeconds); }
  bool Flush() { return _document.Flush(); }
  bool HasUnsavedChanges() const { return _document.HasUnsavedChanges(); }
  const std::filesystem::path& Path() const { return _document.Path(); }

 private:
  StoredDocument _document;
};

}  // namespace Engine
