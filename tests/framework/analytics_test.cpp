// Analytics: reports wait in the application's queue until the providers are initialised with consent, then reach
// the stand-in services in order, as analytics.jsonl shows; without consent only the attribution services start.
#include <gtest/gtest.h>

#include <fstream>
#include <limits>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "engine/core/files.h"
#include "framework/analytics/analytics_manager.h"
#include "framework/analytics/idfa_authorization.h"
#include "framework/analytics/sdk/game_analytics_sdk.h"
#include "framework/analytics/sdk/service_call_log.h"
#include "framework/analytics/sdk/tenjin_sdk.h"
#include "framework/analytics/user_id_manager.h"
#include "framework/register_types.h"
#include "framework/save/save_system_json.h"
#include "tests/support/harness.h"

namespace FrameworkTesting {
namespace {

using namespace Vexmoor::Analytics;
using Lines = std::vector<std::string>;

// The value "ignore" stands in a key's place to say that there is none. Logging is switched on
// because the tests read the provider messages from the log.
constexpr std::string_view settingsFile = R"({"type": "AnalyticsSettings",
  "gameAnalyticsAndroidGameKey": "android-game-key", "gameAnalyticsAndroidSecretKey": "android-secret-key",
  "gameAnalyticsIosGameKey": "ios-game-key", "gameAnalyticsIosSecretKey": "ignore",
  "tenjinApiKey": "TENJINKEY0123456789", "appsflyerDevKey": "appsflyerDevKey0123", "loggingEnabled": true})";

/// The manager and its wrappers as the analytics installer binds them, on settings that switch logging on.
class AnalyticsTest : public ::testing::Test {
 protected:
  // The order matters: the asset files must exist before the harness opens the folder, the types
  // must be registered before the settings are loaded by type name, and the manager comes last
  // because it takes the settings and all four wrappers.
  AnalyticsTest() {
    Engine::ReplaceFile(_assets.Path() / "build.json", R"({"scenes": []})");
    Engine::ReplaceFile(_assets.Path() / "data/vexmoor/analytics_settings.json", settingsFile);
    harness = std::make_unique<Testing::Harness>(Testing::HarnessOptions{.assets = _assets.Path()});
    Vexmoor::RegisterTypes(App().Types());
    settings = AnalyticsSettings::Instance(App());
    saveSystem = std::make_unique<Vexmoor::Lite::Utils::SaveSystemJson>(App(), "SaveData", false);
    gameAnalytics = std::make_unique<GameAnalyticsWrapper>(App());
    facebook = std::make_unique<FacebookWrapper>(App(), settings);
    tenjin = std::make_unique<TenjinWrapper>(App(), *saveSystem, settings);
    appsflyer = std::make_unique<AppsflyerWrapper>(App(), settings);
    manager = std::make_unique<AnalyticsManager>(App(), settings, *gameAnalytics, *facebook, *tenjin, *appsflyer);
  }

  Engine::Application& App() { return harness->App(); }
  // Makes a fresh manager for each call, so the id comes from the stored data and the device, not
  // from a cached member.
  std::string UserId() { return UserIdManager(App()).GetUserId(); }
  /// The calls noted so far, one JSON object each.
  Lines Calls() {
    Lines lines;
    // The file does not exist until the first call is noted, and that reads as no lines at all.
    std::istringstream text(Engine::ReadFile(harness->DataFolder() / "analytics.jsonl").value_or(""));
    for (std::string line; std::getline(text, line);) lines.push_back(line);
    return lines;
  }
  /// The calls noted since the last time this was asked.
  Lines NewCalls() {
    // _seen is an index into the whole log, so this works only while the log just grows. A test
    // that lets the log drop old lines has to use Calls instead.
    Lines all = Calls();
    Lines fresh(all.begin() + static_cast<std::ptrdiff_t>(_seen), all.end());
    _seen = all.size();
    return fresh;
  }

 private:
  // Declared before the harness and so destroyed after it: the application never outlives its
  // asset folder.
  Testing::TempFolder _assets;
  std::size_t _seen = 0;

 protected:
  // Members are destroyed in reverse, so the manager goes first, then the wrappers it refers to,
  // then the save store that the Tenjin wrapper refers to, and the application last. Keep this
  // order when adding one.
  std::unique_ptr<Testing::Harness> harness;
  Engine::Ref<AnalyticsSettings> settings;
  std::unique_ptr<Vexmoor::Lite::Utils::SaveSystemJson> saveSystem;
  std::unique_ptr<GameAnalyticsWrapper> gameAnalytics;
  std::unique_ptr<FacebookWrapper> facebook;
  std::unique_ptr<TenjinWrapper> tenjin;
  std::unique_ptr<AppsflyerWrapper> appsflyer;
  std::unique_ptr<AnalyticsManager> manager;
};

TEST_F(AnalyticsTest, ReportsWaitForInitialisationAndThenReachTheServicesInOrder) {
  manager->OnGameStarted("1");
  manager->OnGameCompleted(100, "1");
  manager->OnCustomEvent("Analytics:TestEvent");
  EXPECT_TRUE(harness->Logged("VEXMOOR ANALYTICS: Providers not initialized. Queuing event GameStarted"));
  EXPECT_TRUE(harness->Logged("VEXMOOR ANALYTICS: Providers not initialized. Queuing event GameFinished"));
  EXPECT_TRUE(harness->Logged("VEXMOOR ANALYTICS: Providers not initialized. Queuing event Analytics:TestEvent"));
  // Queued reports leave no trace at any service.
  EXPECT_EQ(NewCalls(), Lines{});

  const std::string id = UserId();
  // Initialize with consent starts the providers and then replays the queue, in one synchronous
  // call; no frame is stepped in between.
  manager->Initialize(true, id);

  EXPECT_TRUE(harness->Logged("VEXMOOR ANALYTICS: Tracking pending events: 3"));
  for (std::string_view line : {"VEXMOOR ANALYTICS | [FacebookProvider]: Facebook Initialized",
                                "VEXMOOR ANALYTICS | [TenjinProvider]: Tenjin Initialized",
                                "VEXMOOR ANALYTICS | [AppsflyerProvider]: Appsflyer Initialized",
                                "VEXMOOR ANALYTICS | [GameAnalyticsProvider]: GameAnalytics Initialized",
                                "VEXMOOR ANALYTICS | [GameAnalyticsProvider]: Sending event GameStarted",
                                "VEXMOOR ANALYTICS | [GameAnalyticsProvider]: Sending event GameFinished"}) {
    EXPECT_TRUE(harness->Logged(line)) << line;
  }
  // The whole list is compared, so both the order of the services and the order of calls within
  // each count. The three queued reports come last, after GameAnalytics has been initialised, in
  // the order they were made.
  EXPECT_EQ(
      NewCalls(),
      (Lines{
          R"({"service":"Facebook","call":"Init"})",
          R"({"service":"Facebook","call":"ActivateApp"})",
          R"({"service":"Tenjin","call":"GetInstance"})",
          R"({"service":"Tenjin","call":"OptIn"})",
          R"({"service":"Tenjin","call":"SetAppStoreType","appStore":"GooglePlay"})",
          R"({"service":"Tenjin","call":"Connect"})",
          R"({"service":"Appsflyer","call":"SetIsDebug","debug":true})",
          R"({"service":"Appsflyer","call":"SetCustomerUserId","customerUserId":")" + id + R"("})",
          R"({"service":"Appsflyer","call":"InitSdk","appId":null})",
          R"({"service":"Appsflyer","call":"StartSdk"})",
          R"({"service":"GameAnalytics","call":"SetCustomId","customId":")" + id + R"("})",
          R"({"service":"GameAnalytics","call":"Initialize"})",
          R"({"service":"GameAnalytics","call":"NewProgressionEvent","status":"Start","progression":"1"})",
          R"({"service":"GameAnalytics","call":"NewProgressionEvent","status":"Complete","progression":"1","score":100})",
          R"({"service":"GameAnalytics","call":"NewDesignEvent","eventName":"Analytics:TestEvent"})",
      }));
  EXPECT_TRUE(harness->Logged("VEXMOOR ANALYTICS | [GameAnalyticsProvider]: Sending event Analytics:TestEvent"));
  EXPECT_NE(App().PersistentScene().Find("GameAnalytics"), nullptr) << "the service's object is in play";

  // From here reports go straight through. The score of 99.9 is sent as 99, and a start without a
  // level name is sent as "game"; both are looked up further down.
  manager->OnGameFailed(99.9f, "2");
  manager->OnGameStarted(std::nullopt);
  manager->WithdrawConsent();
  // Without consent this report is queued again, so only the two before it are counted next.
  manager->OnCustomEvent("Analytics:TestEvent:Value", 300);
  EXPECT_EQ(NewCalls().size(), 2u) << "published at once until consent is withdrawn";
  manager->GiveConsent();
  // The repeated call sends what was queued in the meantime, but must not initialise any service a
  // second time.
  manager->Initialize(true, id);

  EXPECT_EQ(
      NewCalls(),
      (Lines{
          R"({"service":"GameAnalytics","call":"NewDesignEvent","eventName":"Analytics:TestEvent:Value","value":300.0})",
      }))
      << "a second Initialize starts nothing again";
  // NewCalls has already consumed the two reports made before the withdrawal, so they are searched
  // for in the full log.
  const Lines all = Calls();
  EXPECT_NE(
      std::find(
          all.begin(), all.end(),
          R"({"service":"GameAnalytics","call":"NewProgressionEvent","status":"Fail","progression":"2","score":99})"),
      all.end());
  EXPECT_NE(
      std::find(all.begin(), all.end(),
                R"({"service":"GameAnalytics","call":"NewProgressionEvent","status":"Start","progression":"game"})"),
      all.end());
  // The log is plain text in the data folder, so calls that take a key are noted without it.
  const std::string text = Engine::ReadFile(harness->DataFolder() / "analytics.jsonl").value_or("");
  for (std::string_view secret :
       {"TENJINKEY0123456789", "appsflyerDevKey0123", "android-game-key", "android-secret-key"}) {
    EXPECT_EQ(text.find(secret), std::string::npos) << secret << " must never be noted";
  }
}

// Tenjin is told to opt out but still connects, and Appsflyer starts as usual. Neither Facebook
// nor GameAnalytics appears, and neither the report made before Initialize nor the one after it is
// sent.
TEST_F(AnalyticsTest, WithoutConsentOnlyTheAttributionServicesStartAndReportsReachNoService) {
  manager->OnGameStarted("1");
  manager->Initialize(false, "user");
  manager->OnGameFailed("1");

  EXPECT_EQ(Calls(), (Lines{
                         R"({"service":"Tenjin","call":"GetInstance"})",
                         R"({"service":"Tenjin","call":"OptOut"})",
                         R"({"service":"Tenjin","call":"SetAppStoreType","appStore":"GooglePlay"})",
                         R"({"service":"Tenjin","call":"Connect"})",
                         R"({"service":"Appsflyer","call":"SetIsDebug","debug":true})",
                         R"({"service":"Appsflyer","call":"SetCustomerUserId","customerUserId":"user"})",
                         R"({"service":"Appsflyer","call":"InitSdk","appId":null})",
                         R"({"service":"Appsflyer","call":"StartSdk"})",
                     }));
}

TEST_F(AnalyticsTest, AScoreReachesTheServiceTruncatedTowardZeroAndHeldWithinTheRangeOfInt) {
  manager->Initialize(true, "user");
  // Converting a float outside the range of int, or a NaN, is undefined in C++, so such scores are
  // held at the limits first and NaN becomes 0. -99.9 gives -99, since the fraction is cut and not
  // floored.
  const std::vector<std::pair<float, std::string>> scores{
      {99.9f, "99"},
      {-99.9f, "-99"},
      {1e12f, "2147483647"},
      {-1e12f, "-2147483648"},
      {std::numeric_limits<float>::infinity(), "2147483647"},
      {std::numeric_limits<float>::quiet_NaN(), "0"},
  };
  // Discards the calls made by Initialize, so that each round sees just its own report.
  NewCalls();
  for (const auto& [score, sent] : scores) {
    manager->OnGameCompleted(score, "3");
    EXPECT_EQ(NewCalls(),
              Lines{R"({"service":"GameAnalytics","call":"NewProgressionEvent","status":"Complete","progression":"3",)"
                    R"("score":)" +
                    sent + "}"})
        << score;
  }
}

TEST_F(AnalyticsTest, GameKeysCountOnlyForTheirPlatformAndAManagerWithoutThemReachesNoService) {
  // Only Android and iPhone have keys. Every other platform asked for here gets an empty string,
  // the same answer as for a key that is missing or set to "ignore".
  EXPECT_EQ(settings->GetGameKey(Engine::Platform::Android), "android-game-key");
  EXPECT_EQ(settings->GetGameKey(Engine::Platform::IPhone), "ios-game-key");
  EXPECT_EQ(settings->GetSecretKey(Engine::Platform::IPhone), "") << "a key of \"ignore\"";
  EXPECT_EQ(settings->GetGameKey(Engine::Platform::Desktop), "");
  EXPECT_EQ(settings->GetGameKey(Engine::Platform::Editor), "");

  // A second application without a settings file, so the settings have to be created with their
  // defaults.
  Testing::Harness bare;
  Vexmoor::RegisterTypes(bare.App().Types());
  auto defaults = AnalyticsSettings::Instance(bare.App());
  EXPECT_TRUE(bare.Logged("VEXMOOR ANALYTICS: There's no analytics settings. Creating a new one."));
  EXPECT_EQ(AnalyticsSettings::Instance(bare.App()), defaults) << "made once";
  EXPECT_EQ(defaults->GetGameKey(Engine::Platform::Android), "");
  GameAnalyticsWrapper wrapper(bare.App());
  FacebookWrapper social(bare.App(), defaults);
  Vexmoor::Lite::Utils::SaveSystemJson store(bare.App(), "SaveData", false);
  TenjinWrapper attribution(bare.App(), store, defaults);
  AppsflyerWrapper install(bare.App(), defaults);
  // The manager holds its collaborators by reference, so the wrappers are declared before it and
  // outlive it.
  AnalyticsManager keyless(bare.App(), defaults, wrapper, social, attribution, install);
  keyless.Initialize(true, "user");
  keyless.OnGameStarted("1");
  keyless.OnCustomEvent("Analytics:TestEvent");

  const std::string text = Engine::ReadFile(bare.DataFolder() / "analytics.jsonl").value_or("");
  // Finding Facebook proves that Initialize did run; without this check, an empty log would also
  // satisfy the next line.
  EXPECT_NE(text.find("\"Facebook\""), std::string::npos);
  EXPECT_EQ(text.find("\"GameAnalytics\""), std::string::npos);
}

TEST_F(AnalyticsTest, TheGameAnalyticsServiceTakesOverAnObjectOfItsOwnAlreadyInAScene) {
  Engine::SceneObject& placed = harness->Object("Analytics service");
  // The component, not the object's name, is what identifies an existing service object; the name
  // is changed on takeover.
  placed.AddComponent<Sdk::GameAnalyticsBehaviour>();

  gameAnalytics->Initialize("user");

  EXPECT_EQ(placed.Name(), "GameAnalytics");
  // A second object in the persistent scene would mean that two service behaviours were alive at
  // once.
  EXPECT_EQ(App().PersistentScene().Find("GameAnalytics"), nullptr) << "none made";
}

TEST_F(AnalyticsTest, AMissingTrackingPromptContainerIsMadeOnceWithItsDefaultsAndTakesOnlyNewIds) {
  using IdfaAuthorization::IdfaAuthorizationInfoContainer;
  auto container = IdfaAuthorizationInfoContainer::Instance(App());
  EXPECT_TRUE(harness->Logged("VEXMOOR ANALYTICS: There's no Idfa authorization info container. Creating a new one."));
  EXPECT_EQ(IdfaAuthorizationInfoContainer::Instance(App()), container) << "made once";
  EXPECT_EQ(container->UserTrackingUsageDescription(),
            "Your data may be used by our team and our partners for personalized advertising and analytics purposes.");

  // Of the five ids, the empty one, the one already among the defaults and the repeated one are
  // skipped; the two new ones are appended in the order given.
  container->AddNewItemsToSkadNetworkIds(
      {"a1.skadnetwork", "", "n38lu8286q.skadnetwork", "b2.skadnetwork", "a1.skadnetwork"});
  EXPECT_EQ(container->SkadNetworkIds(),
            (Lines{"v9wttpbfk9.skadnetwork", "n38lu8286q.skadnetwork", "a1.skadnetwork", "b2.skadnetwork"}));
}

TEST_F(AnalyticsTest, TheFirstLaunchConversionIsStoredAndSentOnce) {
  saveSystem->InitSaveData();
  // Asking for the instance is noted as a call itself, which is why GetInstance heads the expected
  // list.
  Sdk::TenjinInstance& instance = App().Service<Sdk::TenjinSdk>().GetInstance(settings->TenjinApiKey());
  tenjin->UpdateConversionValue(instance);
  // The second call finds the first launch already recorded in the save store, so it neither
  // raises the conversion value nor sends anything.
  tenjin->UpdateConversionValue(instance);

  EXPECT_TRUE(saveSystem->GetValue<bool>("Game:FirstLaunch", false));
  EXPECT_EQ(saveSystem->GetValue<int>("Game:CurrentConversion", 0), 1);
  EXPECT_TRUE(saveSystem->HasKey("Game:FirstLaunchTime"));
  EXPECT_EQ(Calls(), (Lines{
                         R"({"service":"Tenjin","call":"GetInstance"})",
                         R"({"service":"Tenjin","call":"UpdateConversionValue","value":1})",
                         R"({"service":"Tenjin","call":"SendEvent","eventName":"cv_1"})",
                     }));
}

TEST_F(AnalyticsTest, TheUserIdIsTheHashOfTheDeviceIdAndIsStoredAgainAtEveryCall) {
  // The device id is fixed by writing its file before the first request, which makes the hash
  // predictable.
  Engine::ReplaceFile(harness->DataFolder() / "device_id", "0123456789abcdef0123456789abcdef");
  // sha256sum of the device id above.
  const std::string expected = "3eb1bd439947eb762998e566ccc2e099c791118b2f40579cc4f7da2b5061b7f9";
  const auto file = harness->DataFolder() / "Analytics";

  EXPECT_EQ(UserId(), expected);
  const std::string stored = Engine::ReadFile(file).value_or("");
  // The stored value is itself JSON text inside a JSON string, hence the escaped quotes. Searching
  // backwards from position 0 only matches a prefix; the timestamp after it varies and is left
  // out.
  EXPECT_EQ(stored.rfind(R"({"userId":"\")" + expected + R"(\"","_timestamp":")", 0), 0u) << stored;
  EXPECT_NE(stored.find(R"(","_v":"0"})"), std::string::npos) << stored;
  EXPECT_EQ(UserId(), expected);
  // The counter _v goes from 0 to 1, which shows a second write even though the id is the same.
  EXPECT_NE(Engine::ReadFile(file).value_or("").find(R"("_v":"1")"), std::string::npos) << "written again";
  // The id does not depend on the stored file: once that is gone, it is derived from the device id
  // again.
  std::filesystem::remove(file);
  EXPECT_EQ(UserId(), expected);
}

TEST_F(AnalyticsTest, TheCallLogKeepsItsNewerHalfOnceItGrowsPastItsLimit) {
  auto& log = App().Service<Sdk::ServiceCallLog>();
  // A line with a two-digit n takes 40 bytes with its line end, so 40 notes pass the limit of 400
  // several times over.
  log.SetSizeLimit(400);
  for (int i = 0; i < 40; ++i) {
    Engine::Value arguments = Engine::Value::Object();
    arguments["n"] = i;
    log.Note("Test", "Call", std::move(arguments));
  }
  const Lines lines = Calls();
  const std::string text = Engine::ReadFile(log.Path()).value_or("");
  EXPECT_LE(text.size(), 400u);
  // Half of the limit is 200 bytes, or five lines of 40, so at least that many survive a cut made
  // just before the end.
  EXPECT_GE(lines.size(), 5u);
  EXPECT_EQ(lines.back(), R"({"service":"Test","call":"Call","n":39})");
  // Each line must still begin as a whole record: the cut has to fall between lines, never inside
  // one.
  for (const auto& line : lines) EXPECT_EQ(line.rfind(R"({"service":"Test","call":"Call","n":)", 0), 0u) << line;
}

}  // namespace
}  // namespace FrameworkTesting
