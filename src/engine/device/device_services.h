#pragma once
/// What the game may ask of the device it runs on: where its data lives, who the device is, what platform and
/// network it has, and the application's version.
#include <filesystem>
#include <optional>
#include <string>

namespace Engine {

enum class Platform { Desktop, Android, IPhone, Editor };

enum class Reachability { NotReachable, ViaCarrierDataNetwork, ViaLocalAreaNetwork };

class DeviceServices {
 public:
  /// Without a data folder, DefaultDataFolder() is used.
  explicit DeviceServices(std::optional<std::filesystem::path> dataFolder = std::nullopt,
                          std::string version = "1.0.0");

  /// $XDG_DATA_HOME/skarvel, else ~/.local/share/skarvel. Throws std::runtime_error when neither variable is set.
  static std::filesystem::path DefaultDataFolder();

  const std::filesystem::path& DataFolder() const { return _dataFolder; }

  /// 32 lower-case hexadecimal digits, made at random once and kept in device_id in the data folder, so it is
  /// the same for every instance on that folder. Made anew when that file is unreadable.
  const std::string& DeviceUniqueIdentifier() const;

  Platform GetPlatform() const { return _platform; }
  void SetPlatform(Platform platform) { _platform = platform; }

  Reachability InternetReachability() const { return _reachability; }
  void SetInternetReachability(Reachability reachability) { _reachability = reachability; }

  const std::string& Version() const { return _version; }

 private:
  std::filesystem::path _dataFolder;
  std::string _version;
  Platform _platform = Platform::Desktop;
  Reachability _reachability = Reachability::ViaLocalAreaNetwork;
  mutable std::optional<std::string> _deviceId;  // Read or made on first use.
};

}  // namespace Engine
