#pragma once
/// Keeps one JSON object of the data folder in step with its file: loads it, and writes changes back in good time.
#include <filesystem>
#include <functional>
#include <optional>

#include "engine/core/files.h"
#include "engine/core/value.h"

namespace Engine {

class StoredDocument {
 public:
  /// Throws std::exception saying what is wrong with a document that parsed but does not fit its store.
  using Check = std::function<void(const Value& root)>;

  /// Loads the file. A missing one gives an empty object; an unreadable, malformed or ill-fitting one is set
  /// aside as NAME.corrupt, logged as an error, and the document starts empty. fileSystem must outlive this.
  StoredDocument(std::filesystem::path path, FileSystem& fileSystem, const Check& check);
  // Two copies would overwrite each other's file.
  StoredDocument(const StoredDocument&) = delete;
  StoredDocument& operator=(const StoredDocument&) = delete;

  const std::filesystem::path& Path() const { return _path; }
  /// Always an object.
  const Value& Root() const { return _root; }
  /// For a change: marks the document unsaved. The root must stay an object.
  Value& Change();
  bool HasUnsavedChanges() const { return _unsaved; }

  /// realSeconds: real time since start-up. Writes once the first unsaved change is a second old, and no sooner
  /// than a second after a failed write.
  void Tick(double realSeconds);
  /// Writes at once if anything is unsaved. A failure is logged and the changes stay unsaved. Returns whether
  /// the file now holds everything.
  bool Flush();

 private:
  void Load(const Check& check);

  std::filesystem::path _path;
  FileSystem& _fileSystem;
  Value _root = Value::Object();
  bool _unsaved = false;
  std::optional<double> _lastTick;
  std::optional<double> _changedAt;    // Real seconds of the first unsaved change, once a tick has seen it.
  std::optional<double> _lastFailure;  // Real seconds, by the latest tick, of the last failed write.
};

}  // namespace Engine
