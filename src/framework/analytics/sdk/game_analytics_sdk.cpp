/*
 * Turns each call into a line for the ServiceCallLog, with the arguments as named members. The
 * status goes in as a word rather than a number, and optional figures appear only when given.
 * Calls are noted in the order they come, whether or not Initialize was among them.
 */
#include "framework/analytics/sdk/game_analytics_sdk.h"

#include "framework/analytics/sdk/service_call_log.h"

namespace Vexmoor::Analytics::Sdk {

namespace {
constexpr std::string_view service = "GameAnalytics";

// Undefined and any number outside the enum both end at the last return, which matters because
// GameAnalyticsWrapper casts its own status to this type.
std::string_view StatusName(GAProgressionStatus status) {
  switch (status) {
    case GAProgressionStatus::Start: return "Start";
    case GAProgressionStatus::Complete: return "Complete";
    case GAProgressionStatus::Fail: return "Fail";
    case GAProgressionStatus::Undefined: break;
  }
  return "Undefined";
}
}  // namespace

void GameAnalyticsSdk::SetCustomId(std::string_view customId) {
  Engine::Value arguments = Engine::Value::Object();
  arguments["customId"] = customId;
  _app->Service<ServiceCallLog>().Note(service, "SetCustomId", std::move(arguments));
}

void GameAnalyticsSdk::Initialize() { _app->Service<ServiceCallLog>().Note(service, "Initialize"); }

void GameAnalyticsSdk::NewProgressionEvent(GAProgressionStatus status, std::string_view progression,
                                           std::optional<int> score) {
  Engine::Value arguments = Engine::Value::Object();
  arguments["status"] = StatusName(status);
  arguments["progression"] = progression;
  // Left out when absent, so a line with score 0 means a real score of 0.
  if (score) arguments["score"] = *score;
  _app->Service<ServiceCallLog>().Note(service, "NewProgressionEvent", std::move(arguments));
}

void GameAnalyticsSdk::NewDesignEvent(std::string_view eventName, std::optional<float> eventValue) {
  Engine::Value arguments = Engine::Value::Object();
  arguments["eventName"] = eventName;
  if (eventValue) arguments["value"] = *eventValue;
  _app->Service<ServiceCallLog>().Note(service, "NewDesignEvent", std::move(arguments));
}

}  // namespace Vexmoor::Analytics::Sdk
