// The screen's measures through the native bridge: on a device set to Android the plugin's class is the test's own;
// the native-services installer binds the screen manager and an enabled haptic manager.
#include "framework/native/screen_manager.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/device/native_bridge.h"
#include "engine/scene/application.h"
#include "framework/native/haptic_manager.h"
#include "framework/native/native_installer.h"
#include "framework/native/native_plugin.h"
#include "modules/injection/container.h"
#include "tests/support/harness.h"
#include "tests/support/temp_folder.h"

namespace FrameworkTesting {
namespace {

using Vexmoor::Native::NativePlugin;
using Vexmoor::Native::ScreenManager;

// Checks the screen measures that ScreenManager reads through the native bridge, and what the
// installer binds. The fixture puts the application on Android and defines the plugin's class
// there, with an "Instance" object whose methods answer with the test's own values. ScreenManager
// takes no argument, so the fixture's application has to exist before one is asked. The installer
// test uses a separate harness and container and leaves the platform as it is.
class AndroidScreenTest : public ::testing::Test {
 protected:
  AndroidScreenTest() : app(Engine::ApplicationOptions{.dataFolder = _data.Path(), .echoLog = false}) {
    app.Device().SetPlatform(Engine::Platform::Android);
    Engine::NativeObject& plugin = app.Service<Engine::NativeBridge>()
                                       .DefineClass(std::string(NativePlugin::screenClass))
                                       .DefineInstance("Instance");
    // The handler captures this and reads scale at call time, so a test can change the answer
    // between two calls; asked counts the calls.
    plugin.Define("getScreenScaleFactor", [this](const Engine::ValueArray&) {
      ++asked;
      return Engine::Value(scale);
    });
    plugin.Define("getScreenWidth", [](const Engine::ValueArray&) { return Engine::Value(std::int64_t{1080}); });
    plugin.Define("getScreenHeight", [](const Engine::ValueArray&) { return Engine::Value(std::int64_t{2400}); });
  }

 private:
  // Declared before app, since members are built in declaration order and app's options take this
  // folder's path; it also outlives app.
  Testing::TempFolder _data;

 protected:
  Engine::Application app;
  double scale = 1;
  int asked = 0;
};

TEST_F(AndroidScreenTest, TheScaleFactorIsRoundedToTheNearestIntHalvesToEvenAndAskedAnewEachTime) {
  ScreenManager screen;
  // The halves tell the rounding rules apart: 0.5 gives 0 and 2.5 gives 2, where rounding halves
  // up would give 1 and 3.
  const std::vector<std::pair<double, int>> cases{{2.75, 3}, {3.5, 4}, {0.5, 0}, {1.5, 2}, {2.5, 2}, {2.49, 2}};
  for (const auto& [factor, expected] : cases) {
    scale = factor;
    EXPECT_EQ(screen.GetScreenScaleFactor(), expected) << factor;
  }
  // One bridge call for each case shows that no earlier answer is reused.
  EXPECT_EQ(asked, static_cast<int>(cases.size()));
  EXPECT_EQ(screen.GetScreenWidth(), 1080);
  EXPECT_EQ(screen.GetScreenHeight(), 2400);
}

TEST(NativeInstallerTest, BindsTheScreenManagerAndAnEnabledHapticManagerOnTheDesktop) {
  Testing::Harness harness;
  Injection::Container container(harness.App().Types());
  auto& installer = harness.Object("Context").AddComponent<Vexmoor::Native::NativeInstaller>();
  installer.InstallBindings(container);
  auto haptics = container.Resolve<Vexmoor::Native::HapticManager>();
  EXPECT_TRUE(haptics->HapticEnabled());
  EXPECT_EQ(container.Resolve<Vexmoor::Native::HapticManager>().Get(), haptics.Get()) << "one instance";
  auto screen = container.Resolve<ScreenManager>();
  EXPECT_EQ(container.Resolve<ScreenManager>().Get(), screen.Get()) << "a single";
  // Only a lower bound, because the test defines no scale factor here.
  EXPECT_GE(screen->GetScreenScaleFactor(), 0);
}

}  // namespace
}  // namespace FrameworkTesting
