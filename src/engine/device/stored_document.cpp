/*
 * Loads a JSON object from its file and later writes it back whole. Change marks the document
 * unsaved, and Tick calls Flush once the delay has passed. Flush clears the marks only when the
 * write succeeds, so later ticks try a failed one again.
 */
#include "engine/device/stored_document.h"

#include <fmt/format.h>

#include <exception>

#include "engine/core/json.h"
#include "engine/core/log.h"

namespace Engine {

namespace {
// Seconds an unsaved change may wait, and the least time between two failed writes.
constexpr double writeDelay = 1;
}  // namespace

StoredDocument::StoredDocument(std::filesystem::path path, FileSystem& fileSystem, const Check& check)
    : _path(std::move(path)), _fileSystem(fileSystem) {
  Load(check);
}

void StoredDocument::Load(const Check& check) {
  try {
    const std::optional<std::string> text = ReadFile(_path);
    if (!text) return;
    Value root = ParseJson(*text, _path.string());
    if (!root.IsObject()) {
      throw ContentError(
          fmt::format("{}: expected an object, found {}", _path.string(), Value::KindName(root.GetKind())));
    }
    check(root);
    // Assigned only after the check has passed, so a failure above leaves the empty object in
    // place.
    _root = std::move(root);
  } catch (const std::exception& fault) {
    try {
      const auto corrupt = SetAsideCorrupt(_path, _fileSystem);
      Log::Error("{} is unusable ({}); set aside as {}, starting empty", _path.string(), fault.what(),
                 corrupt.string());
    } catch (const std::exception& setAside) {
      Log::Error("{} is unusable ({}), starting empty; {}", _path.string(), fault.what(), setAside.what());
    }
  }
}

Value& StoredDocument::Change() {
  if (!_unsaved) {
    _unsaved = true;
    // Only the first change starts the clock, so steady changes cannot put the write off for ever.
    // Before the first tick this stays empty, and Tick fills it in.
    _changedAt = _lastTick;
  }
  return _root;
}

void StoredDocument::Tick(double realSeconds) {
  _lastTick = realSeconds;
  if (!_unsaved) return;
  if (!_changedAt) _changedAt = realSeconds;
  if (realSeconds - *_changedAt < writeDelay) return;
  // A change at 5.0 whose write fails at 6.0 is tried again by the first tick from 7.0 on.
  if (_lastFailure && realSeconds - *_lastFailure < writeDelay) return;
  Flush();
}

bool StoredDocument::Flush() {
  if (!_unsaved) return true;
  try {
    ReplaceFile(_path, WriteJson(_root, true) + "\n", _fileSystem);
  } catch (const std::exception& failure) {
    Log::Error("{}; the changes are kept and will be written again", failure.what());
    _lastFailure = _lastTick;
    return false;
  }
  _unsaved = false;
  _changedAt.reset();
  _lastFailure.reset();
  return true;
}

}  // namespace Engine
