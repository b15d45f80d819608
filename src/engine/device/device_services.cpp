/*
 * Settles where the game's data lives and gives the device a lasting random id. The folder is
 * fixed at construction, from the caller or from the environment. The id is resolved on first
 * request: from memory, then from the file in that folder, and otherwise made and written there.
 */
#include "engine/device/device_services.h"

#include <algorithm>
#include <cstdlib>
#include <exception>
#include <random>
#include <stdexcept>

#include "engine/core/files.h"
#include "engine/core/log.h"

namespace Engine {

namespace {

constexpr std::size_t idLength = 32;

// The match is exact: upper-case digits or a trailing newline make a stored id count as invalid.
bool IsDeviceId(std::string_view text) {
  return text.size() == idLength &&
         std::ranges::all_of(text, [](char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'); });
}

// Zero padding makes a small draw such as 0x2a fill eight digits ("0000002a"), so four 32-bit
// draws end exactly at idLength.
std::string MakeDeviceId() {
  std::random_device entropy;
  std::string id;
  while (id.size() < idLength) id += fmt::format("{:08x}", entropy());
  return id;
}

std::optional<std::string> Environment(const char* name) {
  const char* value = std::getenv(name);
  // An empty variable counts as unset, so an empty XDG_DATA_HOME falls back to HOME.
  if (value == nullptr || *value == '\0') return std::nullopt;
  return std::string(value);
}

}  // namespace

DeviceServices::DeviceServices(std::optional<std::filesystem::path> dataFolder, std::string version)
    : _dataFolder(dataFolder ? std::move(*dataFolder) : DefaultDataFolder()), _version(std::move(version)) {}

std::filesystem::path DeviceServices::DefaultDataFolder() {
  if (const auto dataHome = Environment("XDG_DATA_HOME")) return std::filesystem::path(*dataHome) / "skarvel";
  if (const auto home = Environment("HOME")) return std::filesystem::path(*home) / ".local" / "share" / "skarvel";
  throw std::runtime_error("no data folder: neither XDG_DATA_HOME nor HOME is set");
}

const std::string& DeviceServices::DeviceUniqueIdentifier() const {
  if (_deviceId) return *_deviceId;
  const auto path = _dataFolder / "device_id";
  try {
    auto stored = ReadFile(path);
    if (stored && IsDeviceId(*stored)) return _deviceId.emplace(std::move(*stored));
    if (stored) Log::Warning("{} holds no device id; making a new one", path.string());
  } catch (const std::exception& fault) {
    Log::Warning("{}; making a new device id", fault.what());
  }
  // Stored in memory before the write, so a failing disk costs only the persistence; the caller
  // still gets an id.
  _deviceId = MakeDeviceId();
  try {
    ReplaceFile(path, *_deviceId);
  } catch (const std::exception& failure) {
    // The id still serves this run; the next one makes another.
    Log::Error("{}", failure.what());
  }
  return *_deviceId;
}

}  // namespace Engine
