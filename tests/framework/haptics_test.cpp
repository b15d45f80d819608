// Haptics through the native bridge: on a device set to Android the plugin's class is the test's own, which notes
// each call; on the desktop the game answers the plugin's classes itself.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/device/native_bridge.h"
#include "engine/scene/application.h"
#include "framework/native/haptic_manager.h"
#include "framework/native/native_plugin.h"
#include "tests/support/temp_folder.h"

namespace FrameworkTesting {
namespace {

using Vexmoor::Native::HapticImpactType;
using Vexmoor::Native::HapticManager;
using Vexmoor::Native::HapticNotificationType;
using Vexmoor::Native::NativePlugin;
using Strings = std::vector<std::string>;

/// An Application on a device set to Android whose haptic plugin notes its calls; frames last 5 ms.
class AndroidHapticsTest : public ::testing::Test {
 protected:
  // The flag is what the plugin answers when asked for support; its default lets the test
  // framework build the fixture without arguments. Platform and plugin are set up here because a
  // HapticManager asks for support as soon as it is made, so tests must create theirs afterwards.
  explicit AndroidHapticsTest(bool supported = true)
      : app(Engine::ApplicationOptions{.dataFolder = _data.Path(), .fixedFrameTime = 0.005, .echoLog = false}) {
    app.Device().SetPlatform(Engine::Platform::Android);
    Engine::NativeObject& plugin = app.Service<Engine::NativeBridge>()
                                       .DefineClass(std::string(NativePlugin::hapticClass))
                                       .DefineInstance("Instance");
    plugin.Define("hapticSupported", [this, supported](const Engine::ValueArray&) {
      calls.emplace_back("hapticSupported");
      return Engine::Value(supported);
    });
    // Notes both arguments in order, so a light impact reads "vibrate 20 40".
    plugin.Define("vibrate", [this](const Engine::ValueArray& arguments) {
      calls.push_back("vibrate " + std::to_string(arguments.at(0).AsInteger()) + " " +
                      std::to_string(arguments.at(1).AsInteger()));
      return Engine::Value();
    });
    plugin.Define("hapticCancel", [this](const Engine::ValueArray&) {
      calls.emplace_back("hapticCancel");
      return Engine::Value();
    });
  }

  // Works in whole frames of 5 ms; the division drops a remainder, so 32 would step only 30 ms.
  // Use multiples of 5.
  void StepMilliseconds(int milliseconds) {
    for (int i = 0; i < milliseconds / 5; ++i) app.Step();
  }

 private:
  Testing::TempFolder _data;

 protected:
  Engine::Application app;
  Strings calls;
};

TEST_F(AndroidHapticsTest, ARequestIsDroppedWhileTheLastProfilePlaysAndForItsCooldown) {
  // Two requests, the time between them, and the vibrations that should reach the plugin: one
  // entry when the second request is dropped, two when it gets through.
  struct Case {
    std::function<void(HapticManager&)> first, second;
    int gapMilliseconds;
    Strings vibrations;
  };
  auto light = [](HapticManager& m) { m.HapticImpact(HapticImpactType::Light); };
  auto heavy = [](HapticManager& m) { m.HapticImpact(HapticImpactType::Heavy); };
  auto select = [](HapticManager& m) { m.HapticSelection(); };
  auto success = [](HapticManager& m) { m.HapticNotification(HapticNotificationType::Success); };
  // In each pair of cases the gap that gets through is the first request's first number plus 50:
  // 20 + 50 = 70 for light, 10 + 50 = 60 for selection, 80 + 50 = 130 for heavy. The wait depends
  // on the first request, not on the second.
  const std::vector<Case> cases{
      {light, light, 30, {"vibrate 20 40"}},    {light, light, 70, {"vibrate 20 40", "vibrate 20 40"}},
      {select, success, 50, {"vibrate 10 5"}},  {select, success, 60, {"vibrate 10 5", "vibrate 100 120"}},
      {heavy, select, 120, {"vibrate 80 255"}}, {heavy, select, 130, {"vibrate 80 255", "vibrate 10 5"}},
  };
  for (const auto& [first, second, gap, vibrations] : cases) {
    // A new manager for each case starts with no cooldown; the clear that follows drops the
    // support query its constructor made.
    HapticManager manager(true);
    calls.clear();
    first(manager);
    StepMilliseconds(gap);
    second(manager);
    EXPECT_EQ(calls, vibrations) << gap << " ms apart";
    // Longer than the longest wait a case can leave behind, 100 + 50 ms after a success, so
    // nothing is still playing when the next case starts.
    StepMilliseconds(200);
  }
  EXPECT_EQ(app.GetLog().Count(Engine::LogLevel::Error), 0);
}

TEST_F(AndroidHapticsTest, CancelReachesThePluginDuringACooldownUnlessHapticsAreOff) {
  HapticManager on(true);
  EXPECT_EQ(calls, Strings{"hapticSupported"}) << "asked once, when made";
  on.HapticImpact(HapticImpactType::Medium);
  // No frame has passed since the impact, so the cancel goes out in the middle of the cooldown,
  // while the impact after it is still dropped.
  on.HapticCancel();
  on.HapticImpact(HapticImpactType::Medium);
  EXPECT_EQ(calls, (Strings{"hapticSupported", "vibrate 40 120", "hapticCancel"})) << "the cooldown goes on";

  HapticManager off(false);
  // Drops what making the manager noted, so the empty list below speaks only for the two calls
  // that follow.
  calls.clear();
  off.HapticCancel();
  off.HapticImpact(HapticImpactType::Heavy);
  EXPECT_EQ(calls, Strings{});
  off.ToggleHaptic();
  // HapticOn needs both the switch and the plugin's support: the unsupported fixture reports false
  // even for a manager made with true.
  EXPECT_TRUE(off.HapticOn());
  off.ToggleHaptic();
  EXPECT_FALSE(off.HapticEnabled());
}

// The same device with a plugin that answers false; a class of its own is needed because the test
// framework builds fixtures without arguments.
class UnsupportedHapticsTest : public AndroidHapticsTest {
 protected:
  UnsupportedHapticsTest() : AndroidHapticsTest(false) {}
};

TEST_F(UnsupportedHapticsTest, NothingReachesAPluginThatReportsNoSupport) {
  HapticManager manager(true);
  EXPECT_FALSE(manager.HapticOn());
  manager.HapticImpact(HapticImpactType::Heavy);
  manager.HapticSelection();
  manager.HapticCancel();
  // Even the cancel is held back, and the plugin is not asked again after the constructor's query.
  EXPECT_EQ(calls, Strings{"hapticSupported"});
}

TEST(NativePluginTest, OnTheDesktopTheGameAnswersThePluginsClassesAndElsewhereTheyMustBeThere) {
  Testing::TempFolder data;
  {
    // HapticManager is given no application, so the inner block ends this one before the next is
    // made; both also use the same folder in turn.
    Engine::Application desktop(Engine::ApplicationOptions{.dataFolder = data.Path(), .echoLog = false});
    HapticManager manager(true);
    // Compares the two answers instead of expecting a fixed one, since support depends on the
    // machine running the test.
    EXPECT_EQ(manager.HapticOn(), manager.HapticSupported());
    manager.HapticImpact(HapticImpactType::Light);
    manager.HapticCancel();
    auto screen = desktop.Service<NativePlugin>().Instance(NativePlugin::screenClass);
    EXPECT_TRUE(screen->Call("getScreenWidth").IsInteger());
    EXPECT_TRUE(screen->Call("getScreenHeight").IsInteger());
    EXPECT_TRUE(screen->Call("getScreenScaleFactor").IsNumber());
    // A method the desktop class does not know raises an error instead of returning an empty
    // value.
    EXPECT_THROW(screen->Call("getScreenDepth"), Engine::NativeCallError);
  }
  Engine::Application android(Engine::ApplicationOptions{.dataFolder = data.Path(), .echoLog = false});
  android.Device().SetPlatform(Engine::Platform::Android);
  // No class was defined on this bridge, so the support query in the constructor already fails.
  EXPECT_THROW(HapticManager(true), Engine::NativeCallError) << "the phone's plugin is not there";
}

}  // namespace
}  // namespace FrameworkTesting
