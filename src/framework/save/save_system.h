#pragma once
/// ISaveSystem: a key-value save store of typed values kept as JSON texts, loaded once and written whole.
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "framework/save/save_mode.h"
#include "framework/save/save_value.h"

namespace Vexmoor::Lite::Utils {

class ISaveSystem {
 public:
  /// Told whether the change reached the file; not called at all when a call writes nothing.
  using SavedCallback = std::function<void(bool savedToFile)>;

  virtual ~ISaveSystem() = default;

  /// Loads the file into memory; answers whether its integrity check passed.
  virtual bool InitSaveData() = 0;

  /// The value under key, or defaultValue when there is none (see ReadSaveValue for stored texts that do not
  /// hold a T). Throws std::invalid_argument "Key must have a value" for an empty key.
  template <typename T>
  T GetValue(std::string_view key, T defaultValue) const {
    if (key.empty()) throw std::invalid_argument("Key must have a value");
    const std::optional<std::string> text = StoredText(key);
    if (!text) return defaultValue;
    return ReadSaveValue<T>(*text, std::move(defaultValue));
  }

  /// Stores value under key, then saves as saveMode says.
  template <typename T>
  void SetValue(std::string_view key, const T& value, SaveMode saveMode,
                const SavedCallback& savedToFileCallback = {}) {
    StoreText(
        key, [&value] { return WriteSaveValue(value); }, saveMode, savedToFileCallback);
  }

  virtual void RemoveKey(std::string_view key, SaveMode saveMode, SavedCallback savedToFileCallback = {}) = 0;
  virtual void RemoveKeys(const std::vector<std::string>& keys, SaveMode saveMode,
                          SavedCallback savedToFileCallback = {}) = 0;
  virtual void RemoveAllData(SavedCallback savedToFileCallback = {}) = 0;
  virtual bool HasKey(std::string_view key) const = 0;
  virtual void SaveData(SaveMode saveMode, SavedCallback savedToFileCallback = {}) = 0;

 protected:
  /// The text stored under a key that is not empty; nothing when there is none.
  virtual std::optional<std::string> StoredText(std::string_view key) const = 0;
  /// Stores the text that text() makes under key, checking the key before making it.
  virtual void StoreText(std::string_view key, const std::function<std::string()>& text, SaveMode saveMode,
                         const SavedCallback& savedToFileCallback) = 0;
};

}  // namespace Vexmoor::Lite::Utils
