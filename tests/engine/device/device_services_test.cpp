/*
 * Checks the device facts that DeviceServices hands out: an id kept in a file of the data folder,
 * the platform, the reachability, the version and the default folder. Stability is tested by
 * building a second DeviceServices on the same folder, so the id has to travel through the file
 * and not through memory. The folder tests change process-wide environment variables and rely on
 * ScopedEnvironment to undo that.
 */
#include "engine/device/device_services.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <optional>
#include <string>

#include "engine/core/files.h"
#include "tests/engine/core/log_capture.h"
#include "tests/support/temp_folder.h"

namespace Engine {
namespace {

// Upper case digits fail on purpose, as the stored form is lower case only.
bool IsHexId(const std::string& id) {
  return id.size() == 32 && id.find_first_not_of("0123456789abcdef") == std::string::npos;
}

TEST(DeviceServices, TheDeviceIdIsStableForItsDataFolder) {
  Testing::TempFolder folder;
  Testing::TempFolder other;
  const std::string id = DeviceServices(folder.Path()).DeviceUniqueIdentifier();
  EXPECT_TRUE(IsHexId(id)) << id;
  EXPECT_EQ(DeviceServices(folder.Path()).DeviceUniqueIdentifier(), id);
  // The file holds the bare id, with no line end after it.
  EXPECT_EQ(ReadFile(folder / "device_id"), id);
  EXPECT_NE(DeviceServices(other.Path()).DeviceUniqueIdentifier(), id);
}

TEST(DeviceServices, AnUnreadableDeviceIdIsMadeAnew) {
  Testing::LogCapture log;
  for (const char* contents :
       {"", "not an id", "0123456789ABCDEF0123456789ABCDEF", "0123456789abcdef0123456789abcde"}) {
    Testing::TempFolder folder;
    folder.Put("device_id", contents);
    const std::string id = DeviceServices(folder.Path()).DeviceUniqueIdentifier();
    EXPECT_TRUE(IsHexId(id)) << id;
    // A second reader getting the same id shows that the new one replaced the bad contents on
    // disk.
    EXPECT_EQ(DeviceServices(folder.Path()).DeviceUniqueIdentifier(), id);
  }
}

TEST(DeviceServices, PlatformReachabilityAndVersion) {
  Testing::TempFolder folder;
  DeviceServices device(folder.Path());
  EXPECT_EQ(device.GetPlatform(), Platform::Desktop);
  EXPECT_EQ(device.InternetReachability(), Reachability::ViaLocalAreaNetwork);
  EXPECT_EQ(device.Version(), "1.0.0");
  device.SetPlatform(Platform::Android);
  device.SetInternetReachability(Reachability::NotReachable);
  EXPECT_EQ(device.GetPlatform(), Platform::Android);
  EXPECT_EQ(device.InternetReachability(), Reachability::NotReachable);
  EXPECT_EQ(DeviceServices(folder.Path(), "2.3.1").Version(), "2.3.1");
}

// Sets an environment variable for one test and puts the old value back.
class ScopedEnvironment {
 public:
  ScopedEnvironment(const char* name, const char* value) : _name(name) {
    // The old value is copied into a string before the change, because setenv may invalidate the
    // pointer that getenv returned.
    if (const char* old = ::getenv(name)) _old = old;
    if (value != nullptr) {
      ::setenv(name, value, 1);
    } else {
      ::unsetenv(name);
    }
  }
  ~ScopedEnvironment() {
    if (_old) {
      ::setenv(_name, _old->c_str(), 1);
    } else {
      ::unsetenv(_name);
    }
  }

 private:
  // Only the pointer is kept, so the name must outlive this object; the tests pass literals.
  const char* _name;
  // Empty when the variable was not set, which is different from set to an empty string and is
  // restored by unsetting.
  std::optional<std::string> _old;
};

TEST(DeviceServices, TheDefaultDataFolderFollowsTheEnvironment) {
  {
    ScopedEnvironment dataHome("XDG_DATA_HOME", "/data/home");
    ScopedEnvironment home("HOME", "/home/player");
    EXPECT_EQ(DeviceServices().DataFolder(), std::filesystem::path("/data/home/skarvel"));
  }
  // A null value removes the variable, which forces the fallback to .local/share under HOME. The
  // block above has ended by now, so its values are already put back.
  ScopedEnvironment dataHome("XDG_DATA_HOME", nullptr);
  ScopedEnvironment home("HOME", "/home/player");
  EXPECT_EQ(DeviceServices::DefaultDataFolder(), std::filesystem::path("/home/player/.local/share/skarvel"));
}

}  // namespace
}  // namespace Engine
