/*
 * Keeps the entries in memory and writes the whole file on a save. A load must come before a
 * change, since Loaded() throws until then. A change goes into memory first; SaveData then decides
 * by mode and cooldown whether Write runs now or the change waits. Write stamps a time and a
 * counter, replaces the file and, with hashing on, stores a digest through a second store of this
 * same class, which the next load compares with the file.
 */
#include "framework/save/save_system_json.h"

#include <algorithm>
#include <limits>
#include <stdexcept>
#include <system_error>

#include "engine/core/date_time.h"
#include "engine/core/files.h"
#include "engine/core/json.h"
#include "engine/core/log.h"
#include "engine/core/text.h"
#include "framework/save/save_settings.h"
#include "framework/services/application_events.h"

namespace Vexmoor::Lite::Utils {

namespace {

constexpr std::string_view hashSuffix = "_hash";
constexpr std::string_view hashKey = "hash";
constexpr std::string_view keyMissing = "Key must have a value";

template <typename Entries>
auto FindEntry(Entries& entries, std::string_view key) {
  return std::find_if(entries.begin(), entries.end(), [key](const auto& entry) { return entry.first == key; });
}

// The callback hears false before the throw, so code that waits only on the callback gets its
// answer too.
void Refuse(const ISaveSystem::SavedCallback& callback, const std::string& why) {
  if (callback) callback(false);
  throw std::invalid_argument(why);
}

}  // namespace

SaveSystemJson::SaveSystemJson(Engine::Application& app, std::string fileName, bool saveCooldown,
                               float saveCooldownFrequency, bool useHash)
    : _app(&app),
      _fileName(std::move(fileName)),
      _saveCooldown(saveCooldown),
      _saveCooldownFrequency(saveCooldownFrequency),
      _useHash(useHash) {
  // The side stores that hold digests are made without a cooldown, so these short-lived objects
  // add no handlers.
  if (_saveCooldown) {
    auto& events = app.Service<ApplicationEvents>();
    events.paused.Add(*this, [this](bool paused) {
      if (paused) WriteHeldBack();
    });
    events.quitting.Add(*this, [this] { WriteHeldBack(); });
  }
}

std::filesystem::path SaveSystemJson::Path() const { return _app->Device().DataFolder() / _fileName; }

bool SaveSystemJson::InitSaveData() {
  bool valid = false;
  _savedData = LoadData(valid, true);
  return valid;
}

void SaveSystemJson::HashInit() {
  bool ignored = false;
  _savedData = LoadData(ignored, false);
}

// Validity and content are judged apart: a file whose digest does not match still yields its
// entries, and the caller decides what to do with the answer. Content that cannot be read yields
// an empty store.
SaveSystemJson::Entries SaveSystemJson::LoadData(bool& saveDataValid, bool log) {
  saveDataValid = false;
  const auto path = Path();
  std::error_code error;
  constexpr std::string_view trusted = "VEXMOOR LITE: Save data valid: true - no hashing in use or save file is null";
  if (!std::filesystem::exists(path, error)) {
    try {
      Engine::ReplaceFile(path, "", _app->Files());
    } catch (const std::exception& failure) {
      // The store still serves this run from memory; each later write tries the file again.
      Engine::Log::Error("VEXMOOR LITE: {}", failure.what());
    }
    _isEmptySave = true;
    saveDataValid = true;
    if (log) Engine::Log::Info("{}", trusted);
  } else if (_isEmptySave || !_useHash) {
    // A file this store created empty and has not written since counts as valid without a look at
    // the side file.
    saveDataValid = true;
    if (log) Engine::Log::Info("{}", trusted);
  } else {
    saveDataValid = IsSaveDataValid();
    if (log) Engine::Log::Info("VEXMOOR LITE: Save data valid: {}", Engine::FormatBool(saveDataValid));
  }
  try {
    return ReadEntries();
  } catch (const std::exception& failure) {
    Engine::Log::Error("VEXMOOR LITE: {}", failure.what());
    try {
      const auto aside = Engine::SetAsideCorrupt(path, _app->Files());
      Engine::Log::Info("VEXMOOR LITE: The unreadable save data is kept as {}", aside.string());
    } catch (const std::exception& renameFailure) {
      Engine::Log::Error("VEXMOOR LITE: {}", renameFailure.what());
    }
    return {};
  }
}

SaveSystemJson::Entries SaveSystemJson::ReadEntries() {
  const auto path = Path();
  const std::optional<std::string> text = Engine::ReadFile(path);
  // An empty file is an empty store, not an error; the file that LoadData creates for a first run
  // relies on this.
  if (!text || text->empty()) return {};
  const Engine::Value root = Engine::ParseJson(*text, path.string());
  if (root.IsNull()) return {};
  if (!root.IsObject()) throw std::runtime_error(path.string() + ": expected an object of keys and JSON texts");
  Entries entries;
  for (const auto& [key, value] : root.Members()) {
    // Each value is a JSON text inside a JSON string: {"coins":"5"} loads, while {"coins":5}
    // throws. One such value rejects the whole file, so no partly read store comes out of this.
    if (!value.IsString()) {
      throw std::runtime_error(path.string() + ": the value of \"" + key + "\" is not a JSON text");
    }
    entries.emplace_back(key, value.AsString());
  }
  return entries;
}

bool SaveSystemJson::IsSaveDataValid() {
  std::error_code error;
  // Nothing has been saved into an empty file, so it passes without a digest; a file with content
  // needs one.
  if (std::filesystem::file_size(Path(), error) == 0 && !error) return true;
  const std::optional<Engine::Bytes> saved = GetSavedHash();
  if (!saved) return false;
  const Engine::Bytes made = CreateAndGetHash(Path());
  return Engine::ToHex(*saved, Engine::LetterCase::Upper) == Engine::ToHex(made, Engine::LetterCase::Upper);
}

// Write sets both keys itself on every save. Callers may read them, but StoreText and the Remove
// calls refuse them.
bool SaveSystemJson::IsReservedKey(std::string_view key) { return key == timeStampSaveKey || key == versionSaveKey; }

std::optional<Engine::Bytes> SaveSystemJson::GetSavedHash() {
  // For "save.json" the side file is "save.json_hash". The last argument turns hashing off; with
  // it on, each side store would look for a side file of its own.
  SaveSystemJson side(*_app, _fileName + std::string(hashSuffix), false);
  side.HashInit();
  try {
    // A missing key gives the null default. A null or unreadable text throws, because
    // ReadSaveValue has no other default to fall back on, and the catch turns that into the same
    // answer.
    return side.GetValue<std::optional<Engine::Bytes>>(hashKey, std::nullopt);
  } catch (const std::exception&) {
    return std::nullopt;  // a null or unreadable digest is no digest
  }
}

void SaveSystemJson::SetHash() {
  SaveSystemJson side(*_app, _fileName + std::string(hashSuffix), false);
  side.HashInit();
  // The digest is made from the file as read back from disk, so this must run after the file was
  // replaced; earlier it would describe the old content.
  side.SetValue<Engine::Bytes>(hashKey, CreateAndGetHash(Path()), SaveMode::Normal);
}

// The key is the number's text, so a HashKey of 12 keys the digest with the two characters "12".
// Changing the setting makes digests stored before it stop matching.
Engine::Bytes SaveSystemJson::CreateAndGetHash(const std::filesystem::path& saveDataPath) const {
  const std::string key = Engine::FormatInteger(SaveSettings::Instance(*_app)->HashKey());
  const std::string data = Engine::ReadFile(saveDataPath).value_or("");
  const Engine::Md5Digest digest = Engine::HmacMd5(Engine::AsBytes(key), Engine::AsBytes(data));
  return Engine::Bytes(digest.begin(), digest.end());
}

// Every change passes through here. Without the check, a save before loading would replace the
// file with the new entries alone and lose the stored ones.
SaveSystemJson::Entries& SaveSystemJson::Loaded() {
  if (!_savedData) {
    throw std::logic_error("VEXMOOR LITE: The save data \"" + _fileName +
                           "\" is not loaded; it cannot change before InitSaveData");
  }
  return *_savedData;
}

// A known key keeps its place and a new one goes to the end, which keeps the entries in
// first-stored order. Reserved keys are not refused here, as Write stores its own through this
// method.
void SaveSystemJson::Set(std::string_view key, std::string text) {
  Entries& entries = Loaded();
  if (auto found = FindEntry(entries, key); found != entries.end()) {
    found->second = std::move(text);
  } else {
    entries.emplace_back(std::string(key), std::move(text));
  }
}

std::optional<std::string> SaveSystemJson::StoredText(std::string_view key) const {
  // Reads are lenient where changes are not: before loading, GetValue gives its default and HasKey
  // answers false.
  if (!_savedData) return std::nullopt;
  if (auto found = FindEntry(*_savedData, key); found != _savedData->end()) return found->second;
  return std::nullopt;
}

void SaveSystemJson::StoreText(std::string_view key, const std::function<std::string()>& text, SaveMode saveMode,
                               const SavedCallback& savedToFileCallback) {
  if (key.empty()) Refuse(savedToFileCallback, std::string(keyMissing));
  if (IsReservedKey(key)) {
    Refuse(savedToFileCallback, std::string(key) + " is reserved for SaveSystem and cannot be set by user");
  }
  // Checked ahead of text(), so a store that is not loaded throws before the value is serialised.
  Loaded();
  // text() finishes before Set touches the entries, so a value that cannot be serialised leaves
  // them unchanged.
  Set(key, text());
  SaveData(saveMode, savedToFileCallback);
}

bool SaveSystemJson::HasKey(std::string_view key) const {
  if (key.empty()) throw std::invalid_argument(std::string(keyMissing));
  return StoredText(key).has_value();
}

void SaveSystemJson::RemoveKey(std::string_view key, SaveMode saveMode, SavedCallback savedToFileCallback) {
  if (IsReservedKey(key)) {
    Refuse(savedToFileCallback, std::string(key) + " is reserved for SaveSystem and cannot be removed by user");
  }
  if (key.empty()) Refuse(savedToFileCallback, std::string(keyMissing));
  Entries& entries = Loaded();
  auto found = FindEntry(entries, key);
  if (found == entries.end()) {
    if (savedToFileCallback) savedToFileCallback(false);
    return;
  }
  entries.erase(found);
  SaveData(saveMode, savedToFileCallback);
}

void SaveSystemJson::RemoveKeys(const std::vector<std::string>& keys, SaveMode saveMode,
                                SavedCallback savedToFileCallback) {
  if (keys.empty()) return;
  Entries& entries = Loaded();
  bool removed = false;
  for (const std::string& key : keys) {
    if (key.empty()) throw std::invalid_argument(std::string(keyMissing));
    if (IsReservedKey(key)) {
      Refuse(savedToFileCallback, key + " is reserved for SaveSystem and cannot be removed by user");
    }
    if (auto found = FindEntry(entries, key); found != entries.end()) {
      entries.erase(found);
      removed = true;
    }
  }
  // One save serves the whole batch, so removing three keys raises the counter once at most. When
  // no key was found, neither a save nor a callback follows.
  if (removed) SaveData(saveMode, savedToFileCallback);
}

void SaveSystemJson::RemoveAllData(SavedCallback savedToFileCallback) {
  // This drops the counter as well, so the forced write that follows stores "0" again.
  Loaded().clear();
  SaveData(SaveMode::Force, savedToFileCallback);
}

void SaveSystemJson::SaveData(SaveMode saveMode, SavedCallback savedToFileCallback) {
  Loaded();
  // A skipped change is not marked as held back: it reaches the file only along with a later
  // write.
  if (saveMode == SaveMode::Skip) return;
  // With the last write at 10 s and a frequency of 5, a Normal request at 12 s is held back (15 >
  // 12) and one at 15 s writes. Before the first write there is no cooldown.
  const bool coolingDown =
      _lastSaveTime && _saveCooldown && *_lastSaveTime + _saveCooldownFrequency > _app->GetTime().RealtimeAsDouble();
  if (coolingDown && saveMode != SaveMode::Force) {
    // The callback is not kept: the later write runs with an empty one. Several requests held back
    // end in a single write.
    _heldBack = true;
    return;
  }
  Write(savedToFileCallback);
}

void SaveSystemJson::WriteHeldBack() {
  // A successful write clears the flag, so a pause followed by a quit writes once unless something
  // was held back in between.
  if (_heldBack && _savedData) Write({});
}

void SaveSystemJson::Write(const SavedCallback& savedToFileCallback) {
  Set(timeStampSaveKey, Engine::DateTime::Now().ToInvariantText());
  // A counter that is not a number, or is at its largest, starts again.
  const std::optional<std::string> counter = StoredText(versionSaveKey);
  const std::optional<int> written = counter ? Engine::ParseInt(*counter) : std::nullopt;
  // A stored "7" becomes "8", and a store without a counter begins at "0".
  Set(versionSaveKey,
      written && *written < std::numeric_limits<int>::max() ? Engine::FormatInteger(*written + 1) : std::string("0"));
  _isEmptySave = false;
  Engine::Value root = Engine::Value::Object();
  for (const auto& [key, text] : Loaded()) root[key] = text;
  try {
    Engine::ReplaceFile(Path(), Engine::WriteJson(root), _app->Files());
  } catch (const std::exception& failure) {
    // The file keeps what it held; memory keeps the change, for the next write or the coming pause or quit.
    Engine::Log::Error("VEXMOOR LITE: {}; the changes are kept and will be written again", failure.what());
    _heldBack = true;
    if (savedToFileCallback) savedToFileCallback(false);
    return;
  }
  _heldBack = false;
  if (savedToFileCallback) savedToFileCallback(true);
  // Set only after success, so a failed write starts no cooldown.
  if (_saveCooldown) _lastSaveTime = _app->GetTime().RealtimeAsDouble();
  if (_useHash) SetHash();
}

}  // namespace Vexmoor::Lite::Utils
