// The offline blocker as a player on a phone meets it: the game stops while the device is offline, a retry or the
// periodic check lets it go on once the device is back online, and time eases back in real time.
#include "arcade_idle/services/no_internet_blocker.h"

#include <gtest/gtest.h>

#include "arcade_idle/register_types.h"
#include "engine/scene/application.h"
#include "engine/ui/button.h"
#include "engine/ui/register_types.h"
#include "modules/views/view.h"
#include "tests/support/harness.h"

namespace {

using ArcadeIdle::Global::NoInternetBlocker;
using Engine::Reachability;

constexpr int framesPerSecond = 60;

class Blocker : public testing::Test {
 protected:
  Blocker() {
    Engine::RegisterUiTypes(harness.App().Types());
    ArcadeIdle::RegisterTypes(harness.App().Types());
    harness.Step();
  }
  void SetDevice(Engine::Platform platform, Reachability reachability) {
    harness.App().Device().SetPlatform(platform);
    harness.App().Device().SetInternetReachability(reachability);
  }
  /// A blocker whose view and retry button it finds for itself; it starts in the next frame.
  NoInternetBlocker& Make(bool simulateUnreachable = false) {
    Engine::SceneObject& object = harness.Object("Blocker");
    button = &harness.Object("Retry", &object).AddComponent<Engine::Button>();
    view = &object.AddComponent<Views::View>();
    auto& blocker = object.AddComponent<NoInternetBlocker>();
    blocker.simulateUnreachable = simulateUnreachable;
    blocker.showLogs = true;
    return blocker;
  }
  float Scale() { return harness.App().GetTime().TimeScale(); }

  Testing::Harness harness;
  Engine::Button* button = nullptr;
  Views::View* view = nullptr;
};

TEST_F(Blocker, OfflineOnAndroidStopsTheGameUntilACheckFindsTheDeviceOnline) {
  SetDevice(Engine::Platform::Android, Reachability::NotReachable);
  NoInternetBlocker& blocker = Make();
  ASSERT_EQ(blocker.view.Get(), view);
  ASSERT_EQ(blocker.retryButton.Get(), button);
  harness.Step(2);
  EXPECT_EQ(Scale(), 0);
  EXPECT_TRUE(view->IsShowing() || view->IsVisible());
  EXPECT_TRUE(harness.Logged("Checking connection.. False"));
  EXPECT_TRUE(harness.Logged("Disallow Play"));

  button->Click();  // still offline
  harness.Step(framesPerSecond);
  EXPECT_EQ(Scale(), 0);
  EXPECT_FALSE(blocker.AllowPlay());

  // Back online: the next periodic check, two real seconds after the start, finds it.
  harness.App().Device().SetInternetReachability(Reachability::ViaCarrierDataNetwork);
  harness.Step(framesPerSecond - 3);
  EXPECT_EQ(Scale(), 0);
  harness.Step(2 + framesPerSecond / 4);
  EXPECT_TRUE(blocker.AllowPlay());
  EXPECT_TRUE(view->IsHiding() || view->IsHidden());
  EXPECT_GT(Scale(), 0.25f);
  EXPECT_LT(Scale(), 0.75f);
  harness.Step(framesPerSecond / 4 + 2);
  EXPECT_EQ(Scale(), 1);
  EXPECT_TRUE(harness.Logged("Allow Play"));
  harness.ExpectNoErrors();
}

TEST_F(Blocker, ARetryThatFindsTheDeviceOnlineLetsThePlayGoOn) {
  SetDevice(Engine::Platform::Android, Reachability::NotReachable);
  NoInternetBlocker& blocker = Make();
  harness.Step(2);
  harness.App().Device().SetInternetReachability(Reachability::ViaLocalAreaNetwork);
  button->Click();
  EXPECT_TRUE(blocker.AllowPlay());
  harness.Step(framesPerSecond / 2 + 2);
  EXPECT_EQ(Scale(), 1);
}

TEST_F(Blocker, ASimulatedOutageNeverAllowsPlayOnAndroid) {
  SetDevice(Engine::Platform::Android, Reachability::ViaLocalAreaNetwork);
  NoInternetBlocker& blocker = Make(true);
  harness.Step(5 * framesPerSecond);
  button->Click();
  harness.Step();
  EXPECT_FALSE(blocker.AllowPlay());
  EXPECT_EQ(Scale(), 0);
}

TEST_F(Blocker, ElsewhereItLeavesTheGameAlone) {
  SetDevice(Engine::Platform::Desktop, Reachability::NotReachable);
  NoInternetBlocker& blocker = Make();
  harness.Step(3 * framesPerSecond);
  EXPECT_EQ(Scale(), 1);
  EXPECT_TRUE(blocker.AllowPlay());
  EXPECT_TRUE(view->IsVisible()) << "untouched";
  EXPECT_FALSE(harness.Logged("Checking connection"));
}

TEST_F(Blocker, DestroyedWhilePausedReleasesItsPause) {
  SetDevice(Engine::Platform::Android, Reachability::NotReachable);
  NoInternetBlocker& blocker = Make();
  harness.Step(2);
  ASSERT_EQ(Scale(), 0);
  harness.App().Destroy(blocker.GetSceneObject());
  harness.Step(framesPerSecond / 2 + 2);
  EXPECT_EQ(Scale(), 1);
}

}  // namespace
