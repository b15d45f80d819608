#pragma once
/// SaveSystemJson: the save store kept as one JSON object of key to JSON text in a file of the data folder, with an
/// optional side file holding an HMAC-MD5 of the file, so that a changed file can be told on loading.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/digest.h"
#include "engine/scene/application.h"
#include "framework/save/save_system.h"

namespace Vexmoor::Lite::Utils {

class SaveSystemJson final : public Engine::Object, public ISaveSystem {
 public:
  static constexpr std::string_view timeStampSaveKey = "_timestamp";
  static constexpr std::string_view versionSaveKey = "_v";

  /// saveCooldownFrequency: real seconds after a write during which Normal requests do not write. A request held
  /// back so is written when the application pauses or quits.
  SaveSystemJson(Engine::Application& app, std::string fileName, bool saveCooldown, float saveCooldownFrequency,
                 bool useHash);
  SaveSystemJson(Engine::Application& app, std::string fileName, bool saveCooldown, float saveCooldownFrequency)
      : SaveSystemJson(app, std::move(fileName), saveCooldown, saveCooldownFrequency, true) {}
  SaveSystemJson(Engine::Application& app, std::string fileName, bool useHash)
      : SaveSystemJson(app, std::move(fileName), false, 1, useHash) {}

  /// Loading found no file and made an empty one; false again after every write.
  bool IsEmptySave() const { return _isEmptySave; }

  /// An unreadable file is set aside as NAME.corrupt and the store starts empty; the answer is false when the
  /// file is not the one the side file's digest was made of.
  bool InitSaveData() override;
  /// Reloads the file without logging, ignoring the integrity check.
  void HashInit();

  // Each of these throws std::logic_error on a store that was never loaded.
  void RemoveKey(std::string_view key, SaveMode saveMode, SavedCallback savedToFileCallback = {}) override;
  void RemoveKeys(const std::vector<std::string>& keys, SaveMode saveMode,
                  SavedCallback savedToFileCallback = {}) override;
  void RemoveAllData(SavedCallback savedToFileCallback = {}) override;
  void SaveData(SaveMode saveMode, SavedCallback savedToFileCallback = {}) override;

  bool HasKey(std::string_view key) const override;

  std::string DebugName() const override { return "save store " + _fileName; }

 protected:
  std::optional<std::string> StoredText(std::string_view key) const override;
  void StoreText(std::string_view key, const std::function<std::string()>& text, SaveMode saveMode,
                 const SavedCallback& savedToFileCallback) override;

 private:
  /// Keys in the order they were first stored, each with its JSON text.
  using Entries = std::vector<std::pair<std::string, std::string>>;

  std::filesystem::path Path() const;
  Entries LoadData(bool& saveDataValid, bool log);
  Entries ReadEntries();
  bool IsSaveDataValid();
  static bool IsReservedKey(std::string_view key);
  std::optional<Engine::Bytes> GetSavedHash();
  void SetHash();
  Engine::Bytes CreateAndGetHash(const std::filesystem::path& saveDataPath) const;
  /// Writes the file now, without looking at the cooldown. A failure is logged and told to the callback; memory
  /// keeps the change, and a store with a cooldown tries again when the application pauses or quits.
  void Write(const SavedCallback& savedToFileCallback);
  void WriteHeldBack();
  Entries& Loaded();
  void Set(std::string_view key, std::string text);

  Engine::Application* _app;  // outlives every store made in it
  std::optional<Entries> _savedData;
  std::string _fileName;
  bool _saveCooldown;
  float _saveCooldownFrequency;
  bool _useHash;
  std::optional<double> _lastSaveTime;  // real seconds since start-up
  bool _heldBack = false;               // a Normal request found the cooldown running and wrote nothing
  bool _isEmptySave = false;
};

}  // namespace Vexmoor::Lite::Utils
