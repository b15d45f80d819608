#pragma once
/// The engine's key-value preferences: small settings and progress kept as ints, floats and strings in
/// preferences.json in the data folder.
#include <filesystem>
#include <string>
#include <string_view>

#include "engine/core/files.h"
#include "engine/device/stored_document.h"

namespace Engine {

/// Values keep their kind: GetFloat converts a stored int, but any other read of another kind gives the
/// default. Changes are held in memory and written by Tick or Flush, which the application calls.
class Preferences {
 public:
  /// Loads the file (see StoredDocument for a missing or corrupt one). fileSystem must outlive the store.
  explicit Preferences(const std::filesystem::path& dataFolder, FileSystem& fileSystem = DefaultFileSystem());

  int GetInt(std::string_view key, int defaultValue = 0) const;
  void SetInt(std::string_view key, int value);
  float GetFloat(std::string_view key, float defaultValue = 0) const;
  void SetFloat(std::string_view key, float value);
  std::string GetString(std::string_view key, std::string_view defaultValue = "") const;
  void SetString(std::string_view key, std::string_view value);

  bool HasKey(std::string_view key) const;
  void DeleteKey(std::string_view key);
  void DeleteAll();

  /// Writes now if anything changed; the same as Flush.
  bool Save() { return Flush(); }
  /// realSeconds: real time since start-up; called every frame.
  void Tick(double realSeconds) { _document.Tick(realSeconds); }
  bool Flush() { return _document.Flush(); }
  bool HasUnsavedChanges() const { return _document.HasUnsavedChanges(); }
  const std::filesystem::path& Path() const { return _document.Path(); }

 private:
  void Set(std::string_view key, Value value);

  StoredDocument _document;
};

}  // namespace Engine
