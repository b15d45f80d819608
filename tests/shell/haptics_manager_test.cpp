// The haptics switch: on for a fresh install, flipped and written to the save file at once, read from the save
// store when it is first asked for, and silent while off.
#include "shell/haptics/haptics_manager.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/device/native_bridge.h"
#include "framework/native/native_plugin.h"
#include "framework/save/save_system_json.h"
#include "tests/shell/shell_fixture.h"

namespace ShellTesting {
namespace {

using Vexmoor::Lite::Utils::ISaveSystem;
using Vexmoor::Lite::Utils::SaveMode;
using Vexmoor::Native::HapticImpactType;

class HapticsTest : public ShellTest {
 protected:
  HapticsTest() {
    // The device's plugin, as a phone with a vibrator answers it; it notes each vibration's strength.
    App().Service<Vexmoor::Native::NativePlugin>();
    auto& plugin = App()
                       .Service<Engine::NativeBridge>()
                       .DefineClass(std::string(Vexmoor::Native::NativePlugin::hapticClass))
                       .DefineInstance("Instance");
    plugin.Define("hapticSupported", [](const Engine::ValueArray&) { return Engine::Value(true); })
        .Define("vibrate",
                [this](const Engine::ValueArray& arguments) {
                  amplitudes.push_back(static_cast<int>(Engine::IntegerArgument(arguments, 1, "vibrate")));
                  return Engine::Value();
                })
        .Define("hapticCancel", [](const Engine::ValueArray&) { return Engine::Value(); });
    Save().InitSaveData();
  }
  ISaveSystem& Save() { return Resolve<ISaveSystem>(); }
  /// The choice as it lies in the save file.
  bool Stored() {
    Vexmoor::Lite::Utils::SaveSystemJson file(App(), "SaveData", false);
    file.InitSaveData();
    EXPECT_TRUE(file.HasKey(Ostwick::HapticsManager::hapticsOnKey));
    return file.GetValue<bool>(Ostwick::HapticsManager::hapticsOnKey, false);
  }

  std::vector<int> amplitudes;
};

TEST_F(HapticsTest, AFreshInstallHasHapticsOnAndAnImpactVibrates) {
  auto& haptics = Resolve<Ostwick::HapticsManager>();
  EXPECT_TRUE(haptics.HapticEnabled());
  EXPECT_TRUE(haptics.HapticSupported());
  haptics.PlayHapticImpact(HapticImpactType::Heavy);
  EXPECT_EQ(amplitudes, std::vector<int>{255});
}

TEST_F(HapticsTest, EachToggleIsWrittenToTheFileAtOnce) {
  auto& haptics = Resolve<Ostwick::HapticsManager>();
  haptics.ToggleHaptics();
  EXPECT_FALSE(haptics.HapticEnabled());
  EXPECT_FALSE(Stored());
  haptics.ToggleHaptics();  // within the store's cooldown, which a forced save passes
  EXPECT_TRUE(haptics.HapticEnabled());
  EXPECT_TRUE(Stored());
}

TEST_F(HapticsTest, WhileOffNothingVibrates) {
  auto& haptics = Resolve<Ostwick::HapticsManager>();
  haptics.ToggleHaptics();
  haptics.PlayHapticImpact(HapticImpactType::Heavy);
  haptics.PlayHapticSelection();
  haptics.PlayHapticNotification(Vexmoor::Native::HapticNotificationType::Error);
  EXPECT_TRUE(amplitudes.empty());
}

TEST_F(HapticsTest, TheChoiceIsReadWhenTheSwitchIsFirstAskedForAndKeptAcrossARestart) {
  Save().SetValue<bool>(Ostwick::HapticsManager::hapticsOnKey, false, SaveMode::Force);
  EXPECT_FALSE(Resolve<Ostwick::HapticsManager>().HapticEnabled()) << "made after the project was built";
  Save().SetValue<bool>(Ostwick::HapticsManager::hapticsOnKey, true, SaveMode::Force);
  EXPECT_FALSE(Resolve<Ostwick::HapticsManager>().HapticEnabled()) << "read once";

  Resolve<Ostwick::HapticsManager>().ToggleHaptics();
  Resolve<Ostwick::HapticsManager>().ToggleHaptics();
  Restart();
  Save().InitSaveData();
  EXPECT_FALSE(Resolve<Ostwick::HapticsManager>().HapticEnabled());
}

}  // namespace
}  // namespace ShellTesting
