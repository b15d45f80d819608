// The chain's analytics: each presentation is a game start and each completion a game completion, named by the
// checkpoint's place in the sender's list and its name.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "arcade_idle/checkpoint/checkpoints_event_sender.h"
#include "framework/analytics/analytics_manager.h"
#include "framework/analytics/wrappers/appsflyer_wrapper.h"
#include "framework/analytics/wrappers/facebook_wrapper.h"
#include "framework/analytics/wrappers/game_analytics_wrapper.h"
#include "framework/analytics/wrappers/tenjin_wrapper.h"
#include "framework/register_types.h"
#include "framework/save/save_system_json.h"
#include "tests/arcade_idle/checkpoint/checkpoint_fixture.h"

namespace CheckpointTesting {
namespace {

using namespace Vexmoor::Analytics;
using ArcadeIdle::Global::CheckpointsEventSender;
using Names = std::vector<std::string>;

/// The analytics manager on the default settings, initialised with consent, bound in the chain's scene; what it
/// publishes is noted as "started NAME" and "completed NAME".
class EventSenderTest : public CheckpointTest {
 protected:
  EventSenderTest() {
    Vexmoor::RegisterTypes(App().Types());
    settings = AnalyticsSettings::Instance(App());
    saveSystem = std::make_unique<Vexmoor::Lite::Utils::SaveSystemJson>(App(), "SaveData", false);
    gameAnalytics = std::make_unique<GameAnalyticsWrapper>(App());
    facebook = std::make_unique<FacebookWrapper>(App(), settings);
    tenjin = std::make_unique<TenjinWrapper>(App(), *saveSystem, settings);
    appsflyer = std::make_unique<AppsflyerWrapper>(App(), settings);
    manager = std::make_unique<AnalyticsManager>(App(), settings, *gameAnalytics, *facebook, *tenjin, *appsflyer);
    manager->Initialize(true, "player");
    manager->OnGameStartedEvent().Add([this](const std::string& name) { events.push_back("started " + name); });
    manager->OnGameFinishedEvent().Add(
        [this](const GameFinished& finished) { events.push_back("completed " + finished.levelNumber); });
    SceneContainer().Bind<AnalyticsManager>().ToInstance(*manager);
  }

 public:
  ~EventSenderTest() override { harness.Quit(); }

 protected:
  Engine::Ref<AnalyticsSettings> settings;
  std::unique_ptr<Vexmoor::Lite::Utils::SaveSystemJson> saveSystem;
  std::unique_ptr<GameAnalyticsWrapper> gameAnalytics;
  std::unique_ptr<FacebookWrapper> facebook;
  std::unique_ptr<TenjinWrapper> tenjin;
  std::unique_ptr<AppsflyerWrapper> appsflyer;
  std::unique_ptr<AnalyticsManager> manager;
  Names events;
};

TEST_F(EventSenderTest, ReportsPresentationsAndCompletionsByPlaceAndName) {
  Chain({"B", "A", "D"});
  Engine::SceneObject& object = harness.Object("Sender");
  object.SetActive(false);
  auto& sender = object.AddComponent<CheckpointsEventSender>();
  sender.checkpointController = controller;
  sender.UpdateCheckpoints();
  object.SetActive(true);
  Start();
  EXPECT_EQ(events, Names{"started 0_B"});

  Get("B").SetComplete();
  // The controller heard the completion first and presented A before the sender heard it.
  EXPECT_EQ(events, (Names{"started 0_B", "started 1_A", "completed 0_B"}));
  EXPECT_EQ(sender.GetEventName(Get("D")), "2_D");
  EXPECT_EQ(sender.GetEventName(Get("E")), "-1_E");

  object.SetActive(false);
  Get("A").SetComplete();
  EXPECT_EQ(events.size(), 3u);
}

}  // namespace
}  // namespace CheckpointTesting
